#include "platform/ui/UITabBar.h"

#include "platform/ui/ScreenInsets.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UITabBarItem.h"

#include <algorithm>

namespace {

const UIColor defaultBarColor = UIColor::white(248 / 255.0);

} // namespace

CGFloat UITabBar::bottomInset() { return ScreenInsets::homeIndicatorHeight(); }

std::shared_ptr<UITabBar> UITabBar::create() { return std::make_shared<UITabBar>(); }

UITabBar::UITabBar() : UIView({0, 0, UIScreen::main().bounds().width(), totalHeight()})
{
    setBackgroundColor(defaultBarColor);
}

void UITabBar::setItems(std::vector<std::shared_ptr<UITabBarItem>> items)
{
    for (const auto& item : items_)
        item->setChangeHandler({});
    items_ = std::move(items);
    if (selectedItem_ && std::find(items_.begin(), items_.end(), selectedItem_) == items_.end())
        selectedItem_.reset();
    rebuildButtons();
}

void UITabBar::setSelectedItem(const std::shared_ptr<UITabBarItem>& item)
{
    selectedItem_ = item;
    refreshButtons();
}

void UITabBar::setTintColor(const UIColor& color)
{
    tintColor_ = color;
    refreshButtons();
}

void UITabBar::setUnselectedItemTintColor(const UIColor& color)
{
    unselectedTintColor_ = color;
    refreshButtons();
}

void UITabBar::setBarTintColor(const std::optional<UIColor>& color)
{
    barTintColor_ = color;
    setBackgroundColor(color.value_or(defaultBarColor));
}

void UITabBar::rebuildButtons()
{
    for (const auto& button : buttons_)
        button->removeFromSuperview();
    buttons_.clear();
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        auto button = UITabBarButton::create(items_[index]);
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, index] {
            if (auto self = std::static_pointer_cast<UITabBar>(weakSelf.lock()))
                self->tapped(index);
        });
        std::weak_ptr<UIResponder> weakButton = button;
        items_[index]->setChangeHandler([weakButton] {
            if (auto shown = std::static_pointer_cast<UITabBarButton>(weakButton.lock()))
                shown->refresh();
        });
        // Below whatever the app added to the bar.
        insertSubview(button, index);
        buttons_.push_back(std::move(button));
    }
    refreshButtons();
    setNeedsLayout();
}

void UITabBar::refreshButtons()
{
    for (const auto& button : buttons_) {
        button->setColors(tintColor_, unselectedTintColor_);
        button->setSelected(button->item() == selectedItem_);
    }
}

void UITabBar::tapped(std::size_t index)
{
    if (tapHandler_ && index < items_.size())
        tapHandler_(index);
}

void UITabBar::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    setNeedsLayout();
}

void UITabBar::layoutSubviews()
{
    if (buttons_.empty())
        return;
    const CGFloat width = bounds().width() / static_cast<CGFloat>(buttons_.size());
    for (std::size_t index = 0; index < buttons_.size(); ++index)
        buttons_[index]->setFrame({width * static_cast<CGFloat>(index), 0, width, barHeight});
}
