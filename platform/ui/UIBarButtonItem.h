#pragma once

#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class UIButton;
class UIView;

enum class UIBarButtonItemStyle { Plain, Done };

// A button of a navigation bar: an image, a title or a custom view, with a target-action closure.
// Items with an image or a title are shown by a button the item makes on first use; the bar
// tints its title. A custom view is shown as it is and handles its own touches.
class UIBarButtonItem : public std::enable_shared_from_this<UIBarButtonItem> {
public:
    using Action = std::function<void()>;

    static std::shared_ptr<UIBarButtonItem> create(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style,
        Action action = {});
    static std::shared_ptr<UIBarButtonItem> createWithTitle(const std::string& title, UIBarButtonItemStyle style,
        Action action = {});
    static std::shared_ptr<UIBarButtonItem> createWithCustomView(std::shared_ptr<UIView> customView);
    UIBarButtonItem() = default;
    UIBarButtonItem(const UIBarButtonItem&) = delete;
    UIBarButtonItem& operator=(const UIBarButtonItem&) = delete;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(const std::optional<std::string>& title);
    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIView>& customView() const { return customView_; }
    void setCustomView(std::shared_ptr<UIView> view);
    UIBarButtonItemStyle style() const { return style_; }
    void setStyle(UIBarButtonItemStyle style) { style_ = style; }
    const std::optional<UIColor>& tintColor() const { return tintColor_; }
    void setTintColor(const std::optional<UIColor>& color);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void setAction(Action action) { action_ = std::move(action); }
    // What a tap on the item's button does: the action, when the item is enabled.
    void performAction();

    // The view the bar shows: the custom view, or the item's button (made on first use).
    std::shared_ptr<UIView> barView();
    // The bar's tint for items without their own.
    void applyBarTint(const UIColor& tint);
    // Called by the bar showing the item when something it shows changes.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void contentDidChange();
    void refreshButton();

    std::optional<std::string> title_;
    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIView> customView_;
    std::shared_ptr<UIButton> button_;
    UIBarButtonItemStyle style_ = UIBarButtonItemStyle::Plain;
    std::optional<UIColor> tintColor_;
    UIColor barTint_ = UIColor::systemBlue();
    bool enabled_ = true;
    int tag_ = 0;
    Action action_;
    std::function<void()> changeHandler_;
};
