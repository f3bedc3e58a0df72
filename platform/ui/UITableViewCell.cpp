#include "platform/ui/UITableViewCell.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

namespace {

constexpr CGFloat margin = 15;

const UIColor& selectionColor()
{
    static const UIColor color = UIColor::fromRGB255(217, 217, 217);
    return color;
}

const UIColor& accessoryColor()
{
    static const UIColor color = UIColor::fromRGB255(199, 199, 204);
    return color;
}

} // namespace

std::shared_ptr<UITableViewCell> UITableViewCell::create(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    return UIView::make<UITableViewCell>(style, reuseIdentifier);
}

UITableViewCell::UITableViewCell(UITableViewCellStyle style, const std::string& reuseIdentifier)
    : UIView({0, 0, 320, 44}), reuseIdentifier_(reuseIdentifier), style_(style)
{
    setUpContentView();
}

UITableViewCell::UITableViewCell(const CGRect& frame) : UIView(frame.isEmpty() ? CGRect{0, 0, 320, 44} : frame)
{
    setUpContentView();
}

void UITableViewCell::setUpContentView()
{
    setBackgroundColor(UIColor::white());
    contentView_ = UIView::create(bounds());
    contentView_->setBackgroundColor(UIColor::clear());
    separatorView_ = UIView::create();
    separatorView_->setUserInteractionEnabled(false);
    separatorView_->setHidden(true);
}

void UITableViewCell::attachParts() const
{
    auto self = std::const_pointer_cast<UIResponder>(weak_from_this().lock());
    if (!self || contentView_->superview().get() == this)
        return;
    auto& cell = static_cast<UITableViewCell&>(*self);
    cell.insertSubview(contentView_, 0);
    cell.addSubview(separatorView_);
    if (accessoryView_)
        cell.addSubview(accessoryView_);
}

std::shared_ptr<UIView> UITableViewCell::contentView() const
{
    attachParts();
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewCell::textLabel()
{
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

std::shared_ptr<UILabel> UITableViewCell::detailTextLabel()
{
    if (style_ == UITableViewCellStyle::Default)
        return nullptr;
    if (!detailTextLabel_) {
        detailTextLabel_ = UILabel::create();
        const bool subtitle = style_ == UITableViewCellStyle::Subtitle;
        detailTextLabel_->setFont(UIFont::systemFont(subtitle ? 12 : 17));
        detailTextLabel_->setTextColor(subtitle ? UIColor::black() : UIColor::fromRGB255(142, 142, 147));
        if (!subtitle)
            detailTextLabel_->setTextAlignment(NSTextAlignment::Right);
        contentView_->addSubview(detailTextLabel_);
        setNeedsLayout();
    }
    return detailTextLabel_;
}

std::shared_ptr<UIImageView> UITableViewCell::imageView()
{
    if (!imageView_) {
        imageView_ = UIImageView::create();
        contentView_->addSubview(imageView_);
        setNeedsLayout();
    }
    return imageView_;
}

void UITableViewCell::setAccessoryType(UITableViewCellAccessoryType type)
{
    accessoryType_ = type;
    setNeedsLayout();
    setNeedsDisplay();
}

void UITableViewCell::setAccessoryView(const std::shared_ptr<UIView>& view)
{
    if (accessoryView_)
        accessoryView_->removeFromSuperview();
    accessoryView_ = view;
    if (view && !weak_from_this().expired() && contentView_->superview().get() == this)
        addSubview(view);
    setNeedsLayout();
}

void UITableViewCell::setSelectionStyle(UITableViewCellSelectionStyle style)
{
    selectionStyle_ = style;
    setNeedsDisplay();
}

void UITableViewCell::setSeparatorInset(const UIEdgeInsets& inset)
{
    separatorInset_ = inset;
    setNeedsLayout();
}

void UITableViewCell::setSelected(bool selected, bool)
{
    if (selected_ == selected)
        return;
    selected_ = selected;
    setNeedsDisplay();
}

void UITableViewCell::setHighlighted(bool highlighted, bool)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    setNeedsDisplay();
}

void UITableViewCell::prepareForReuse()
{
    setSelected(false);
    setHighlighted(false);
}

void UITableViewCell::setSeparatorAppearance(bool visible, const UIColor& color)
{
    separatorView_->setHidden(!visible);
    separatorView_->setBackgroundColor(color);
}

void UITableViewCell::layoutSubviews()
{
    attachParts();
    const CGRect area = bounds();
    const bool hasAccessory = accessoryView_ || accessoryType_ != UITableViewCellAccessoryType::None;
    const CGFloat contentWidth = area.width() - (hasAccessory ? accessoryWidth : 0);
    contentView_->setFrame({0, 0, std::max<CGFloat>(0, contentWidth), area.height()});
    if (accessoryView_) {
        const CGSize size = accessoryView_->frame().size;
        accessoryView_->setFrame({area.width() - margin - size.width, (area.height() - size.height) / 2, size.width, size.height});
    }
    const CGFloat line = 1 / UIScreen::main().scale();
    separatorView_->setFrame({separatorInset_.left, area.height() - line,
                              std::max<CGFloat>(0, area.width() - separatorInset_.left - separatorInset_.right), line});
    bringSubviewToFront(separatorView_.get());
    layoutStandardViews(contentView_->bounds());
}

void UITableViewCell::layoutStandardViews(const CGRect& area)
{
    CGFloat x = margin;
    if (imageView_ && imageView_->image()) {
        const CGSize size = imageView_->intrinsicContentSize();
        imageView_->setFrame({x, (area.height() - size.height) / 2, size.width, size.height});
        x += size.width + margin;
    }
    const CGFloat width = std::max<CGFloat>(0, area.width() - x - margin);
    if (style_ == UITableViewCellStyle::Subtitle && detailTextLabel_) {
        const CGFloat half = area.height() / 2;
        if (textLabel_)
            textLabel_->setFrame({x, half - 22, width, 22});
        detailTextLabel_->setFrame({x, half, width, 18});
        return;
    }
    if (textLabel_)
        textLabel_->setFrame({x, 0, width, area.height()});
    if (detailTextLabel_)
        detailTextLabel_->setFrame({x, 0, width, area.height()});
}

bool UITableViewCell::showsSelection() const
{
    return (selected_ || highlighted_) && selectionStyle_ != UITableViewCellSelectionStyle::None;
}

void UITableViewCell::draw(CGContext& context, const CGRect& rect)
{
    if (showsSelection()) {
        context.setFillColor(selectionColor());
        context.fillRect(rect);
    }
    const CGFloat right = rect.width() - margin;
    const CGFloat middle = rect.height() / 2;
    context.setLineWidth(2);
    context.setLineCap(CGLineCap::Round);
    switch (accessoryType_) {
    case UITableViewCellAccessoryType::DisclosureIndicator:
    case UITableViewCellAccessoryType::DetailDisclosureButton:
        context.setStrokeColor(accessoryColor());
        context.strokeLine({right - 7, middle - 7}, {right, middle});
        context.strokeLine({right, middle}, {right - 7, middle + 7});
        break;
    case UITableViewCellAccessoryType::Checkmark:
        context.setStrokeColor(UIColor::systemBlue());
        context.strokeLine({right - 14, middle}, {right - 9, middle + 5});
        context.strokeLine({right - 9, middle + 5}, {right, middle - 6});
        break;
    case UITableViewCellAccessoryType::DetailButton:
    case UITableViewCellAccessoryType::None:
        break;
    }
}
