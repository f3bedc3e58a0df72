#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITabBarController.h"

class UIView;

// The window's root controller for the whole run: the app's four areas (home, buy, sell, Me), each
// in its own navigation controller. The screens are made by class name, so the tab bar depends on
// none of them; a name that makes no screen leaves its tab out and the others close up. Loading
// the tab bar also asks the server once for the display switches.
//
// Other screens switch tabs through the key window's root controller (0 home, 1 buy, 2 sell,
// 3 Me); the badge helper shows and hides badgeView, the red dot over the last tab.
class MMTabBarViewController : public UITabBarController {
public:
    static constexpr std::size_t homeTabIndex = 0;
    static constexpr std::size_t buyTabIndex = 1;
    static constexpr std::size_t sellTabIndex = 2;
    static constexpr std::size_t meTabIndex = 3;

    MMTabBarViewController() = default;

    void viewDidLoad() override;
    // Adds the four tabs, in order, through addTab.
    virtual void setupTabs();
    // Makes the screen `className`, titles it `title` and adds it as a tab in a navigation
    // controller, with the images `imageName` and `imageName` + "-s" (selected) in their own colours.
    void addTab(const std::string& className, const std::string& imageName, const std::string& title);
    using UITabBarController::addTab;

    // The red dot over the last tab, made and placed on first use.
    std::shared_ptr<UIView> badgeView();

private:
    std::shared_ptr<UIView> badgeView_;
};
