#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UITabBarButton;
class UITabBarItem;

// The bar at the bottom of a tab bar controller: 49 points high plus the home-indicator area of
// tall screens, its items side by side in equal widths. The item buttons stay below subviews the
// app adds (a badge dot keeps showing over the tabs).
class UITabBar : public UIView {
public:
    static constexpr CGFloat barHeight = 49;
    // 34 on screens with a home indicator (812 points high and more), else 0.
    static CGFloat bottomInset();
    static CGFloat totalHeight() { return barHeight + bottomInset(); }

    static std::shared_ptr<UITabBar> create();
    UITabBar();

    const std::vector<std::shared_ptr<UITabBarItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UITabBarItem>> items);
    std::shared_ptr<UITabBarItem> selectedItem() const { return selectedItem_; }
    void setSelectedItem(const std::shared_ptr<UITabBarItem>& item);

    // The selected title's colour.
    const UIColor& tintColor() const { return tintColor_; }
    void setTintColor(const UIColor& color);
    const UIColor& unselectedItemTintColor() const { return unselectedTintColor_; }
    void setUnselectedItemTintColor(const UIColor& color);
    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(const std::optional<UIColor>& color);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    // The tab buttons, in item order.
    const std::vector<std::shared_ptr<UITabBarButton>>& itemButtons() const { return buttons_; }
    // Told the index of a tab the user taps.
    void setTapHandler(std::function<void(std::size_t index)> handler) { tapHandler_ = std::move(handler); }

    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;

private:
    void rebuildButtons();
    void refreshButtons();
    void tapped(std::size_t index);

    std::vector<std::shared_ptr<UITabBarItem>> items_;
    std::shared_ptr<UITabBarItem> selectedItem_;
    std::vector<std::shared_ptr<UITabBarButton>> buttons_;
    UIColor tintColor_ = UIColor::systemBlue();
    UIColor unselectedTintColor_ = UIColor::white(0.57);
    std::optional<UIColor> barTintColor_;
    bool translucent_ = true;
    std::function<void(std::size_t)> tapHandler_;
};
