#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/MMBaseViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UITabBar.h"
#include "tests/support/AppHarness.h"

namespace {

std::shared_ptr<MMBaseViewController> screenTitled(const std::string& title)
{
    auto screen = std::make_shared<MMBaseViewController>();
    screen->setTitle(title);
    return screen;
}

class NavigationTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        launch();
        tabs = tabBarController();
        ASSERT_TRUE(tabs);
    }

    bool tabBarShows() const { return tabs->isTabBarVisible(); }

    std::shared_ptr<MMTabBarViewController> tabs;
};

// Tests that a tab's root screen keeps the tab bar and every screen above it hides the bar, also
// one that asked to keep it, until the user is back at the root.
TEST_F(NavigationTests, ScreensAboveTheRootHideTheTabBar)
{
    auto navigation = visibleNavigationController();
    EXPECT_TRUE(tabBarShows());
    EXPECT_FALSE(navigation->viewControllers().front()->hidesBottomBarWhenPushed());

    navigation->pushViewController(screenTitled("详情"), true);
    pump();
    EXPECT_FALSE(tabBarShows());

    auto keepsBar = screenTitled("订单");
    keepsBar->setHidesBottomBarWhenPushed(false);
    navigation->pushViewController(keepsBar, true);
    pump();
    EXPECT_TRUE(keepsBar->hidesBottomBarWhenPushed());
    EXPECT_FALSE(tabBarShows());
    EXPECT_EQ(navigationTitles(), (std::vector<std::string>{ "首页", "详情", "订单" }));

    navigation->popViewControllerAnimated(true);
    pump();
    EXPECT_FALSE(tabBarShows());
    navigation->popViewControllerAnimated(true);
    pump();
    EXPECT_TRUE(tabBarShows());
    EXPECT_EQ(navigationTitles(), std::vector<std::string>{ "首页" });
}

// Tests that the back button a pushed screen shows takes the user one level up.
TEST_F(NavigationTests, BackButtonPopsOneLevel)
{
    auto navigation = visibleNavigationController();
    navigation->pushViewController(screenTitled("一"), true);
    navigation->pushViewController(screenTitled("二"), true);
    pump();

    auto backButton = std::dynamic_pointer_cast<UIButton>(
        topScreen()->navigationItem()->leftBarButtonItem()->barView());
    ASSERT_TRUE(backButton);
    ASSERT_TRUE(driver->tap(*backButton));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string>{ "首页", "一" }));
    EXPECT_FALSE(tabBarShows());
}

// Tests that once a tab has loaded, every navigation bar of the app, also one made later
// elsewhere, is theme blue with white items and a white title.
TEST_F(NavigationTests, NavigationBarsTakeTheThemeLook)
{
    for (const auto& bar : { visibleNavigationController()->navigationBar(), UINavigationBar::create() }) {
        EXPECT_EQ(bar->barTintColor(), kThemeBlueColor());
        EXPECT_EQ(bar->tintColor(), UIColor::white());
        EXPECT_EQ(bar->titleTextAttributes().foregroundColor, UIColor::white());
    }
    EXPECT_FALSE(visibleNavigationController()->navigationBar()->isTranslucent());
}

// Tests that the tab bar can be reached through the key window to switch tabs, as other screens
// do, and that each tab keeps its own stack.
TEST_F(NavigationTests, EachTabKeepsItsOwnStack)
{
    visibleNavigationController()->pushViewController(screenTitled("首页详情"), false);
    tabs->setSelectedIndex(MMTabBarViewController::sellTabIndex);
    pump();
    EXPECT_EQ(navigationTitles(), std::vector<std::string>{ "我要卖" });
    EXPECT_TRUE(tabBarShows());
    tabs->setSelectedIndex(MMTabBarViewController::homeTabIndex);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string>{ "首页", "首页详情" }));
    EXPECT_FALSE(tabBarShows());
}

} // namespace
