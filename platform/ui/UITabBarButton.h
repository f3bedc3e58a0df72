#pragma once

#include "platform/ui/UIControl.h"

#include <memory>

class UIImageView;
class UILabel;
class UITabBarItem;

// One tab of a tab bar: the item's image (the selected image while selected, never tinted), its
// title in the tint or unselected colour, and a red badge while the item has a badge value.
class UITabBarButton : public UIControl {
public:
    static std::shared_ptr<UITabBarButton> create(std::shared_ptr<UITabBarItem> item);
    explicit UITabBarButton(std::shared_ptr<UITabBarItem> item);

    const std::shared_ptr<UITabBarItem>& item() const { return item_; }
    void setColors(const UIColor& selected, const UIColor& unselected);
    // Shows the item's current values.
    void refresh();

    std::shared_ptr<UIImageView> imageView() const { return imageView_; }
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<UILabel> badgeLabel() const { return badgeLabel_; }

    void layoutSubviews() override;
    std::string accessibilityLabel() const override;

protected:
    void stateDidChange() override;

private:
    void attachContent();
    std::shared_ptr<UITabBarItem> item_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> badgeLabel_;
    UIColor selectedColor_ = UIColor::systemBlue();
    UIColor unselectedColor_ = UIColor::gray();
};
