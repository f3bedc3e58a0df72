#pragma once

#include "platform/ui/UIViewController.h"

#include <cstddef>
#include <memory>
#include <vector>

class UITabBar;
class UITabBarController;

// Asked before a tap selects a tab and told after. Held weakly. Selections made in code are
// neither asked nor told, as on the platform.
class UITabBarControllerDelegate {
public:
    virtual ~UITabBarControllerDelegate() = default;
    virtual bool shouldSelectViewController(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/)
    {
        return true;
    }
    virtual void didSelectViewController(UITabBarController& /*tabBarController*/, UIViewController& /*controller*/) {}
};

// Tabs of controllers over a tab bar. The selected controller's view fills the area above the
// bar; the bar hides (and the view takes the whole height) while the selected controller is a
// navigation controller with a controller on its stack that hides the bottom bar when pushed.
// Switching tabs tells the new controller it will appear before the old one that it will
// disappear, as the platform does.
class UITabBarController : public UIViewController {
public:
    using Controllers = std::vector<std::shared_ptr<UIViewController>>;
    static constexpr std::size_t noSelection = static_cast<std::size_t>(-1);

    static std::shared_ptr<UITabBarController> create();
    UITabBarController();
    ~UITabBarController() override;

    const Controllers& viewControllers() const { return childViewControllers(); }
    // The selection stays on the same index when it still exists, else moves to the first tab.
    void setViewControllers(Controllers controllers, bool animated = false);
    // Adds a tab at the end; adding a child controller does the same.
    void addTab(const std::shared_ptr<UIViewController>& controller);
    void addChildViewController(const std::shared_ptr<UIViewController>& child) override { addTab(child); }

    std::size_t selectedIndex() const { return selectedIndex_; }
    // Out-of-range indexes are ignored.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<UIViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<UIViewController>& controller);

    std::shared_ptr<UITabBar> tabBar();
    // Whether the bar is shown for the selected controller now.
    bool isTabBarVisible() const;

    std::shared_ptr<UITabBarControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UITabBarControllerDelegate>& delegate) { delegate_ = delegate; }

    void loadView() override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;
    void prepareChildrenForAppearance() override;
    void childPreferencesDidChange(UIViewController& child) override;

private:
    void select(std::size_t index, bool animated);
    void userTapped(std::size_t index);
    void refreshItems();
    void installSelectedView();
    void layoutContent();
    bool selectedHidesBottomBar() const;

    std::shared_ptr<UITabBar> tabBar_;
    std::size_t selectedIndex_ = noSelection;
    std::weak_ptr<UITabBarControllerDelegate> delegate_;
};
