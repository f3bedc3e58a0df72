#include "platform/ui/ProgressHUD.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <algorithm>

namespace {

// Centres a length within [low, high] around a wanted centre, keeping it inside when it fits.
CGFloat clampedStart(CGFloat wantedCentre, CGFloat length, CGFloat low, CGFloat high)
{
    const CGFloat start = wantedCentre - length / 2;
    if (high - low < length)
        return (low + high - length) / 2;
    return std::clamp(start, low, high - length);
}

} // namespace

std::shared_ptr<ProgressHUD> ProgressHUD::create(const std::shared_ptr<UIView>& view)
{
    auto hud = std::make_shared<ProgressHUD>(view ? view->bounds() : CGRectZero);
    hud->attachSubviews();
    return hud;
}

ProgressHUD::ProgressHUD(const CGRect& frame)
    : UIView(frame), backgroundView_(ProgressHUDBackgroundView::create(ProgressHUDBackgroundStyle::SolidColor)),
      bezelView_(ProgressHUDBackgroundView::create(ProgressHUDBackgroundStyle::Blur)),
      indicator_(UIActivityIndicatorView::create(UIActivityIndicatorViewStyle::WhiteLarge)), label_(UILabel::create()),
      detailsLabel_(UILabel::create())
{
    setOpaque(false);
    setHidden(true);
    bezelView_->layer().setCornerRadius(bezelCornerRadius);
    bezelView_->setClipsToBounds(true);
    label_->setFont(UIFont::boldSystemFont(16));
    detailsLabel_->setFont(UIFont::boldSystemFont(12));
    for (const auto& text : {label_, detailsLabel_}) {
        text->setTextAlignment(NSTextAlignment::Center);
        text->setNumberOfLines(0);
        text->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    }
    applyContentColor();
}

void ProgressHUD::attachSubviews()
{
    // The box and its content are siblings over the dimming layer, so a text change lays the
    // HUD out again directly.
    for (const std::shared_ptr<UIView>& part : std::initializer_list<std::shared_ptr<UIView>>{
             backgroundView_, bezelView_, indicator_, label_, detailsLabel_})
        addSubview(part);
}

std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo(const std::shared_ptr<UIView>& view, bool animated)
{
    if (!view)
        return nullptr;
    auto hud = create(view);
    hud->setRemoveFromSuperViewOnHide(true);
    view->addSubview(hud);
    hud->showAnimated(animated);
    return hud;
}

std::shared_ptr<ProgressHUD> ProgressHUD::HUDForView(const std::shared_ptr<UIView>& view)
{
    if (!view)
        return nullptr;
    const auto& subviews = view->subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it); hud && !hud->isFinished())
            return hud;
    return nullptr;
}

bool ProgressHUD::hideHUDForView(const std::shared_ptr<UIView>& view, bool animated)
{
    auto hud = HUDForView(view);
    if (!hud)
        return false;
    hud->setRemoveFromSuperViewOnHide(true);
    hud->hideAnimated(animated);
    return true;
}

void ProgressHUD::showAnimated(bool animated)
{
    ++transitionCount_;
    finished_ = false;
    lastTransitionAnimated_ = animated;
    fitToSuperview();
    setHidden(false);
    updateIndicator();
    setNeedsLayout();
    layoutIfNeeded();
}

void ProgressHUD::hideAnimated(bool animated)
{
    ++transitionCount_;
    lastTransitionAnimated_ = animated;
    if (finished_)
        return;
    finishHiding();
}

void ProgressHUD::hideAnimated(bool animated, double afterDelay)
{
    const unsigned long transition = ++transitionCount_;
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    DispatchQueue::main().asyncAfter(afterDelay, [weakSelf, transition, animated] {
        auto self = std::static_pointer_cast<ProgressHUD>(weakSelf.lock());
        if (self && self->transitionCount_ == transition)
            self->hideAnimated(animated);
    });
}

void ProgressHUD::finishHiding()
{
    const auto keepAlive = weak_from_this().lock();
    finished_ = true;
    indicator_->stopAnimating();
    setHidden(true);
    if (removeFromSuperViewOnHide_)
        removeFromSuperview();
    if (completionBlock) {
        auto completion = completionBlock;
        completion();
    }
}

void ProgressHUD::setMode(ProgressHUDMode mode)
{
    mode_ = mode;
    updateIndicator();
    setNeedsLayout();
}

void ProgressHUD::updateIndicator()
{
    if (mode_ == ProgressHUDMode::Indeterminate && !finished_)
        indicator_->startAnimating();
    else
        indicator_->stopAnimating();
}

void ProgressHUD::setContentColor(const UIColor& color)
{
    contentColor_ = color;
    applyContentColor();
}

void ProgressHUD::applyContentColor()
{
    label_->setTextColor(contentColor_);
    detailsLabel_->setTextColor(contentColor_);
    indicator_->setColor(contentColor_);
}

void ProgressHUD::setMargin(CGFloat margin)
{
    margin_ = std::max<CGFloat>(0, margin);
    setNeedsLayout();
}

void ProgressHUD::setOffset(CGPoint offset)
{
    offset_ = offset;
    setNeedsLayout();
}

void ProgressHUD::setMinSize(CGSize size)
{
    minSize_ = size;
    setNeedsLayout();
}

void ProgressHUD::didMoveToSuperview()
{
    UIView::didMoveToSuperview();
    if (!superview())
        return;
    // Pinned to the host's edges, the HUD keeps covering it when the host is resized later (a HUD
    // shown before its screen is laid out, for one).
    remakeConstraints(*this, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    fitToSuperview();
}

void ProgressHUD::fitToSuperview()
{
    if (auto host = superview())
        setFrame({CGPointZero, host->bounds().size});
}

void ProgressHUD::layoutSubviews()
{
    const CGRect area = bounds();
    backgroundView_->setFrame(area);

    struct Item {
        UIView* view;
        CGSize size;
    };
    std::vector<Item> items;
    if (mode_ == ProgressHUDMode::Indeterminate)
        items.push_back({indicator_.get(), indicator_->intrinsicContentSize()});
    const CGFloat textWidth = std::max<CGFloat>(0, area.size.width - 4 * margin_);
    for (UILabel* text : {label_.get(), detailsLabel_.get()}) {
        text->setHidden(text->text().empty());
        if (text->text().empty())
            continue;
        CGSize size = text->sizeThatFits({textWidth, 0});
        size.width = std::min(size.width, textWidth);
        items.push_back({text, size});
    }

    CGSize content;
    for (const Item& item : items) {
        content.width = std::max(content.width, item.size.width);
        content.height += item.size.height;
    }
    if (items.size() > 1)
        content.height += defaultPadding * static_cast<CGFloat>(items.size() - 1);

    const CGSize box{std::max(content.width + 2 * margin_, minSize_.width),
                     std::max(content.height + 2 * margin_, minSize_.height)};
    const CGRect bezel{clampedStart(area.midX() + offset_.x, box.width, area.minX() + margin_, area.maxX() - margin_),
                       clampedStart(area.midY() + offset_.y, box.height, area.minY() + margin_, area.maxY() - margin_),
                       box.width, box.height};
    bezelView_->setFrame(bezel);

    CGFloat y = bezel.minY() + (bezel.size.height - content.height) / 2;
    for (const Item& item : items) {
        item.view->setFrame({bezel.midX() - item.size.width / 2, y, item.size.width, item.size.height});
        y += item.size.height + defaultPadding;
    }
}
