#include "platform/ui/UIBarButtonItem.h"

#include "platform/ui/UIButton.h"

namespace {

constexpr CGFloat itemHeight = 44;
constexpr CGFloat titleFontSize = 17;

} // namespace

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::create(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style,
    Action action)
{
    auto item = std::make_shared<UIBarButtonItem>();
    item->image_ = std::move(image);
    item->style_ = style;
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::createWithTitle(const std::string& title, UIBarButtonItemStyle style,
    Action action)
{
    auto item = std::make_shared<UIBarButtonItem>();
    item->title_ = title;
    item->style_ = style;
    item->action_ = std::move(action);
    return item;
}

std::shared_ptr<UIBarButtonItem> UIBarButtonItem::createWithCustomView(std::shared_ptr<UIView> customView)
{
    auto item = std::make_shared<UIBarButtonItem>();
    item->customView_ = std::move(customView);
    return item;
}

void UIBarButtonItem::setTitle(const std::optional<std::string>& title)
{
    title_ = title;
    contentDidChange();
}

void UIBarButtonItem::setImage(std::shared_ptr<UIImage> image)
{
    image_ = std::move(image);
    contentDidChange();
}

void UIBarButtonItem::setCustomView(std::shared_ptr<UIView> view)
{
    customView_ = std::move(view);
    contentDidChange();
}

void UIBarButtonItem::setTintColor(const std::optional<UIColor>& color)
{
    tintColor_ = color;
    refreshButton();
}

void UIBarButtonItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    refreshButton();
}

void UIBarButtonItem::performAction()
{
    if (!enabled_ || !action_)
        return;
    // The action may replace itself (or drop the last reference to this item).
    const auto keep = shared_from_this();
    const Action action = action_;
    action();
}

std::shared_ptr<UIView> UIBarButtonItem::barView()
{
    if (customView_)
        return customView_;
    if (!button_) {
        button_ = UIButton::create();
        std::weak_ptr<UIBarButtonItem> weakSelf = weak_from_this();
        button_->addTarget(UIControlEvents::TouchUpInside, [weakSelf] {
            if (auto self = weakSelf.lock())
                self->performAction();
        });
        refreshButton();
    }
    return button_;
}

void UIBarButtonItem::applyBarTint(const UIColor& tint)
{
    barTint_ = tint;
    refreshButton();
}

void UIBarButtonItem::contentDidChange()
{
    refreshButton();
    if (changeHandler_)
        changeHandler_();
}

void UIBarButtonItem::refreshButton()
{
    if (!button_)
        return;
    const UIColor tint = tintColor_.value_or(barTint_);
    button_->setImage(image_, UIControlState::Normal);
    button_->setTitle(title_, UIControlState::Normal);
    button_->titleLabel()->setFont(style_ == UIBarButtonItemStyle::Done ? UIFont::boldSystemFont(titleFontSize)
                                                                        : UIFont::systemFont(titleFontSize));
    button_->setTitleColor(tint, UIControlState::Normal);
    button_->setTitleColor(tint.withAlphaComponent(0.3), UIControlState::Disabled);
    button_->setEnabled(enabled_);
    const CGSize fitting = button_->intrinsicContentSize();
    button_->setFrame({button_->frame().origin, {fitting.width, itemHeight}});
}
