#pragma once

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class UIButton;
class UIImageView;
class UILabel;
class UINavigationItem;

// The bar at the top of a navigation controller: 44 points high, below the status bar, whose
// area its background also covers. It shows the top navigation item: the title (or title view)
// centred, the left items (or a back button when there are none and there is an item below) and
// the right items, from the edges inwards.
//
// Subviews, in order: the background (an image view with the background image over the bar
// tint), whose first subview is the hairline under the bar; then the title and the items.
class UINavigationBar : public UIView {
public:
    // Values set here apply to every bar made afterwards, and again to any bar as it comes on
    // screen, except where that bar was given its own value.
    struct Appearance {
        std::optional<UIColor> barTintColor;
        std::optional<UIColor> tintColor;
        std::optional<TextAttributes> titleTextAttributes;
        std::optional<bool> translucent;
        std::shared_ptr<UIImage> shadowImage;
        std::shared_ptr<UIImage> backgroundImage;
    };
    static Appearance& appearance();

    static constexpr CGFloat barHeight = 44;
    // 44 on screens with a notch (812 points high and more), else 20.
    static CGFloat statusBarHeight();

    static std::shared_ptr<UINavigationBar> create();
    UINavigationBar();

    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(const std::optional<UIColor>& color);
    // The colour of the bar button items and the back button.
    const UIColor& tintColor() const { return tintColor_; }
    void setTintColor(const UIColor& color);
    const TextAttributes& titleTextAttributes() const { return titleTextAttributes_; }
    void setTitleTextAttributes(const TextAttributes& attributes);
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent);
    const std::shared_ptr<UIImage>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<UIImage> image);
    const std::shared_ptr<UIImage>& backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(std::shared_ptr<UIImage> image);

    // The item shown and the one below it (which gives the back button), or none.
    void setItems(std::shared_ptr<UINavigationItem> topItem, std::shared_ptr<UINavigationItem> backItem);
    const std::shared_ptr<UINavigationItem>& topItem() const { return topItem_; }
    const std::shared_ptr<UINavigationItem>& backItem() const { return backItem_; }
    // Run by the back button.
    void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }
    // The back button while it shows, for finders and tests.
    std::shared_ptr<UIButton> backButton() const;
    std::shared_ptr<UILabel> titleLabel() const { return titleLabel_; }

    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void didMoveToWindow() override;

private:
    enum ExplicitValue : unsigned { BarTint = 1, Tint = 2, TitleAttributes = 4, Translucent = 8, Shadow = 16, Background = 32 };
    bool isExplicit(ExplicitValue value) const { return (explicitly_ & value) != 0; }
    void applyAppearance();
    // The bar's own subviews join once it is owned by a shared pointer.
    void attachContent();
    void itemsDidChange();
    void refreshBackground();
    void refreshTitleLabel();
    std::vector<std::shared_ptr<UIView>> leftViews();
    std::vector<std::shared_ptr<UIView>> rightViews();
    std::vector<std::shared_ptr<UIView>> shownItemViews() const;
    void placeItems();

    std::optional<UIColor> barTintColor_;
    UIColor tintColor_ = UIColor::systemBlue();
    TextAttributes titleTextAttributes_;
    bool translucent_ = true;
    std::shared_ptr<UIImage> shadowImage_;
    std::shared_ptr<UIImage> backgroundImage_;
    unsigned explicitly_ = 0;

    std::shared_ptr<UIImageView> background_;
    std::shared_ptr<UIImageView> hairline_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIButton> backButton_;
    // What the bar shows now, from the outer edge inwards, and the title view.
    std::vector<std::shared_ptr<UIView>> leftShown_;
    std::vector<std::shared_ptr<UIView>> rightShown_;
    std::shared_ptr<UIView> titleView_;
    std::shared_ptr<UINavigationItem> topItem_;
    std::shared_ptr<UINavigationItem> backItem_;
    std::function<void()> backAction_;
};
