#include "platform/ui/UINavigationBar.h"

#include "platform/ui/ScreenInsets.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

#include <algorithm>

namespace {

constexpr CGFloat edgeMargin = 16;
constexpr CGFloat itemSpacing = 8;
constexpr CGFloat hairlineThickness = 0.5;
const UIColor defaultBarColor = UIColor::white(248 / 255.0);
const UIColor defaultHairlineColor = UIColor::black().withAlphaComponent(0.3);

// The size the bar gives a view it places: its own width and height constraints when it has
// them (the app sizes custom views so on newer systems), else its frame, else its natural size.
CGSize placedSize(const UIView& view)
{
    CGSize size = view.frame().size;
    for (const auto& constraint : view.constraints()) {
        if (constraint->firstItem().get() != &view || constraint->hasSecondItem()
            || constraint->relation() != NSLayoutRelation::Equal)
            continue;
        if (constraint->firstAttribute() == NSLayoutAttribute::Width)
            size.width = constraint->constant();
        else if (constraint->firstAttribute() == NSLayoutAttribute::Height)
            size.height = constraint->constant();
    }
    const CGSize natural = view.intrinsicContentSize();
    if (size.width <= 0 && natural.width > 0)
        size.width = natural.width;
    if (size.height <= 0 && natural.height > 0)
        size.height = natural.height;
    return size;
}

CGFloat centredY(CGFloat height) { return (UINavigationBar::barHeight - height) / 2; }

} // namespace

UINavigationBar::Appearance& UINavigationBar::appearance()
{
    static Appearance shared;
    return shared;
}

CGFloat UINavigationBar::statusBarHeight() { return ScreenInsets::statusBarHeight(); }

std::shared_ptr<UINavigationBar> UINavigationBar::create()
{
    auto bar = std::make_shared<UINavigationBar>();
    bar->attachContent();
    return bar;
}

UINavigationBar::UINavigationBar()
    : UIView({0, 0, UIScreen::main().bounds().width(), barHeight})
    , background_(UIImageView::create())
    , hairline_(UIImageView::create())
    , titleLabel_(UILabel::create())
{
    applyAppearance();
    setBackgroundColor(UIColor::clear());
    background_->setUserInteractionEnabled(false);
    titleLabel_->setTextAlignment(NSTextAlignment::Center);
    refreshBackground();
    refreshTitleLabel();
}

void UINavigationBar::attachContent()
{
    if (weak_from_this().expired() || background_->superview().get() == this)
        return;
    addSubview(background_);
    background_->addSubview(hairline_);
    addSubview(titleLabel_);
    itemsDidChange();
}

void UINavigationBar::applyAppearance()
{
    const Appearance& shared = appearance();
    if (shared.barTintColor && !isExplicit(BarTint))
        barTintColor_ = shared.barTintColor;
    if (shared.tintColor && !isExplicit(Tint))
        tintColor_ = *shared.tintColor;
    if (shared.titleTextAttributes && !isExplicit(TitleAttributes))
        titleTextAttributes_ = *shared.titleTextAttributes;
    if (shared.translucent && !isExplicit(Translucent))
        translucent_ = *shared.translucent;
    if (shared.shadowImage && !isExplicit(Shadow))
        shadowImage_ = shared.shadowImage;
    if (shared.backgroundImage && !isExplicit(Background))
        backgroundImage_ = shared.backgroundImage;
    refreshBackground();
    refreshTitleLabel();
    itemsDidChange();
}

void UINavigationBar::didMoveToWindow()
{
    UIView::didMoveToWindow();
    // As on the platform, the shared look is taken again when the bar comes on screen, so a
    // look set while the first bars were being made reaches them too.
    if (window())
        applyAppearance();
}

void UINavigationBar::didMoveToSuperview()
{
    UIView::didMoveToSuperview();
    attachContent();
}

void UINavigationBar::setBarTintColor(const std::optional<UIColor>& color)
{
    explicitly_ |= BarTint;
    barTintColor_ = color;
    refreshBackground();
}

void UINavigationBar::setTintColor(const UIColor& color)
{
    explicitly_ |= Tint;
    tintColor_ = color;
    itemsDidChange();
}

void UINavigationBar::setTitleTextAttributes(const TextAttributes& attributes)
{
    explicitly_ |= TitleAttributes;
    titleTextAttributes_ = attributes;
    refreshTitleLabel();
    setNeedsLayout();
}

void UINavigationBar::setShadowImage(std::shared_ptr<UIImage> image)
{
    explicitly_ |= Shadow;
    shadowImage_ = std::move(image);
    refreshBackground();
}

void UINavigationBar::setBackgroundImage(std::shared_ptr<UIImage> image)
{
    explicitly_ |= Background;
    backgroundImage_ = std::move(image);
    refreshBackground();
}

void UINavigationBar::setTranslucent(bool translucent)
{
    explicitly_ |= Translucent;
    translucent_ = translucent;
}

void UINavigationBar::refreshBackground()
{
    background_->setBackgroundColor(barTintColor_.value_or(defaultBarColor));
    background_->setImage(backgroundImage_);
    hairline_->setImage(shadowImage_);
    hairline_->setBackgroundColor(shadowImage_ ? UIColor::clear() : defaultHairlineColor);
    setNeedsDisplay();
}

void UINavigationBar::refreshTitleLabel()
{
    titleLabel_->setFont(titleTextAttributes_.font.value_or(UIFont::boldSystemFont(17)));
    titleLabel_->setTextColor(titleTextAttributes_.foregroundColor.value_or(UIColor::black()));
    titleLabel_->setText(topItem_ ? topItem_->title().value_or("") : "");
}

void UINavigationBar::setItems(std::shared_ptr<UINavigationItem> topItem, std::shared_ptr<UINavigationItem> backItem)
{
    if (topItem_ && topItem_ != topItem)
        topItem_->setChangeHandler({});
    topItem_ = std::move(topItem);
    backItem_ = std::move(backItem);
    if (topItem_) {
        std::weak_ptr<UIResponder> weakSelf = weak_from_this();
        topItem_->setChangeHandler([weakSelf] {
            if (auto self = std::static_pointer_cast<UINavigationBar>(weakSelf.lock()))
                self->itemsDidChange();
        });
    }
    itemsDidChange();
}

std::shared_ptr<UIButton> UINavigationBar::backButton() const
{
    return backButton_ && backButton_->superview().get() == this ? backButton_ : nullptr;
}

void UINavigationBar::itemsDidChange()
{
    for (const auto& view : shownItemViews())
        if (view->superview().get() == this)
            view->removeFromSuperview();
    leftShown_.clear();
    rightShown_.clear();
    refreshTitleLabel();
    if (weak_from_this().expired())
        return;
    leftShown_ = leftViews();
    rightShown_ = rightViews();
    titleView_ = topItem_ ? topItem_->titleView() : nullptr;
    for (const auto& view : shownItemViews()) {
        // The bar places what it shows by frame.
        view->translatesAutoresizingMaskIntoConstraints = true;
        addSubview(view);
    }
    titleLabel_->setHidden(titleView_ != nullptr);
    setNeedsLayout();
    setNeedsDisplay();
}

std::vector<std::shared_ptr<UIView>> UINavigationBar::shownItemViews() const
{
    std::vector<std::shared_ptr<UIView>> views = leftShown_;
    views.insert(views.end(), rightShown_.begin(), rightShown_.end());
    if (titleView_)
        views.push_back(titleView_);
    return views;
}

std::vector<std::shared_ptr<UIView>> UINavigationBar::leftViews()
{
    std::vector<std::shared_ptr<UIView>> views;
    if (!topItem_)
        return views;
    for (const auto& item : topItem_->leftBarButtonItems()) {
        item->applyBarTint(tintColor_);
        views.push_back(item->barView());
    }
    if (views.empty() && backItem_ && !topItem_->hidesBackButton()) {
        if (!backButton_) {
            backButton_ = UIButton::create();
            std::weak_ptr<UIResponder> weakSelf = weak_from_this();
            backButton_->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
                auto self = std::static_pointer_cast<UINavigationBar>(weakSelf.lock());
                if (self && self->backAction_)
                    self->backAction_();
            });
        }
        std::string title = backItem_->backButtonTitle().value_or(backItem_->title().value_or(""));
        backButton_->setTitle("‹ " + (title.empty() ? std::string("返回") : title), UIControlState::Normal);
        backButton_->setTitleColor(tintColor_, UIControlState::Normal);
        backButton_->titleLabel()->setFont(UIFont::systemFont(17));
        backButton_->setFrame({0, 0, backButton_->intrinsicContentSize().width, barHeight});
        views.push_back(backButton_);
    }
    return views;
}

std::vector<std::shared_ptr<UIView>> UINavigationBar::rightViews()
{
    std::vector<std::shared_ptr<UIView>> views;
    if (!topItem_)
        return views;
    for (const auto& item : topItem_->rightBarButtonItems()) {
        item->applyBarTint(tintColor_);
        views.push_back(item->barView());
    }
    return views;
}

void UINavigationBar::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    setNeedsLayout();
}

void UINavigationBar::layoutSubviews()
{
    // The background reaches up under the status bar, which sits above the bar.
    const CGFloat above = std::max<CGFloat>(0, frame().origin.y);
    const CGFloat width = bounds().width();
    background_->setFrame({0, -above, width, barHeight + above});
    hairline_->setFrame({0, barHeight + above, width, hairlineThickness});
    placeItems();
}

void UINavigationBar::placeItems()
{
    const CGFloat width = bounds().width();
    CGFloat left = edgeMargin;
    CGFloat right = width - edgeMargin;
    for (const auto& view : leftShown_) {
        const CGSize size = placedSize(*view);
        view->setFrame({left, centredY(size.height), size.width, size.height});
        left += size.width + itemSpacing;
    }
    for (const auto& view : rightShown_) {
        const CGSize size = placedSize(*view);
        right -= size.width;
        view->setFrame({right, centredY(size.height), size.width, size.height});
        right -= itemSpacing;
    }
    // The title is centred on the bar, moved in only as far as the items require.
    CGSize size = titleView_ ? placedSize(*titleView_) : titleLabel_->intrinsicContentSize();
    const CGFloat room = std::max<CGFloat>(0, right - left);
    size.width = std::min(size.width, room);
    const CGFloat x = std::clamp((width - size.width) / 2, left, std::max(left, right - size.width));
    const CGRect titleFrame{x, centredY(size.height), size.width, size.height};
    if (titleView_)
        titleView_->setFrame(titleFrame);
    else
        titleLabel_->setFrame(titleFrame);
}
