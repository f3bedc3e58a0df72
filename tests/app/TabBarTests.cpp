#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Home/MMHomeViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Root/MMNavigationViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITabBar.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* switchesPath = "/api/Common/getShowOrHide";
constexpr const char* userInfoPath = "/api/UserCenter/getUserInfo";

// A tab bar whose tab list a test chooses.
class CustomTabsController final : public MMTabBarViewController {
public:
    explicit CustomTabsController(std::vector<std::string> classNames) : classNames_(std::move(classNames)) {}
    void setupTabs() override
    {
        for (const auto& name : classNames_)
            addTab(name, "home", name);
    }

private:
    std::vector<std::string> classNames_;
};

class TabBarTests : public AppHarness {
protected:
    std::vector<std::string> tabTitles(MMTabBarViewController& tabs)
    {
        std::vector<std::string> titles;
        for (const auto& item : tabs.tabBar()->items())
            titles.push_back(item->title().value_or(""));
        return titles;
    }

    // Shows a tab bar in a key window without the rest of the launch.
    std::shared_ptr<MMTabBarViewController> showTabBar(std::shared_ptr<MMTabBarViewController> tabs)
    {
        driver->makeKeyWindow()->setRootViewController(tabs);
        pump();
        return tabs;
    }
};

// Tests that the launched tab bar holds the four screens, made by name, each the root of its own
// app navigation controller, titled, with images in their own colours and the theme tint.
TEST_F(TabBarTests, FourTabsBuiltByName)
{
    launch();
    auto tabs = tabBarController();
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->viewControllers().size(), 4u);
    EXPECT_EQ(tabTitles(*tabs), (std::vector<std::string>{ "首页", "我要买", "我要卖", "我的KS" }));
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXPECT_EQ(tabs->tabBar()->tintColor(), kThemeBlueColor());

    const std::vector<std::string> imageNames{ "home", "buy", "sell", "me" };
    std::vector<std::shared_ptr<UIViewController>> roots;
    for (std::size_t index = 0; index < 4; ++index) {
        SCOPED_TRACE(imageNames[index]);
        auto navigation = std::dynamic_pointer_cast<MMNavigationViewController>(tabs->viewControllers()[index]);
        ASSERT_TRUE(navigation);
        auto root = navigation->viewControllers().front();
        roots.push_back(root);
        const auto& item = navigation->tabBarItem();
        ASSERT_TRUE(item->image());
        ASSERT_TRUE(item->selectedImage());
        EXPECT_EQ(item->image()->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
        EXPECT_EQ(item->selectedImage()->renderingMode(), UIImageRenderingMode::AlwaysOriginal);
        EXPECT_EQ(root->title(), item->title());
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<MMHomeViewController>(roots[0]));
    auto buy = std::dynamic_pointer_cast<MMBuyOptionsViewController>(roots[1]);
    ASSERT_TRUE(buy);
    EXPECT_FALSE(buy->isSelectType);
    EXPECT_FALSE(buy->gameTyoeVC);
    EXPECT_TRUE(std::dynamic_pointer_cast<MMSellOptionsViewController>(roots[2]));
    EXPECT_TRUE(std::dynamic_pointer_cast<MMMeViewController>(roots[3]));
}

// Tests that a name that makes no screen leaves its tab out without a gap, whatever is wrong
// with it.
TEST_F(TabBarTests, UnknownClassNamesAreSkipped)
{
    ClassRegistry::shared().registerClass<UIView>("NotAScreen");
    struct Case {
        const char* name;
        std::string badName;
    };
    const std::vector<Case> cases{
        { "unregistered", "MMNoSuchViewController" },
        { "not a view controller", "NotAScreen" },
        { "another module", "other.MMMeViewController" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        useScreenSize(phoneScreen);
        auto tabs = showTabBar(std::make_shared<CustomTabsController>(
            std::vector<std::string>{ "MMHomeViewController", testCase.badName, "MMMeViewController" }));
        EXPECT_EQ(tabTitles(*tabs), (std::vector<std::string>{ "MMHomeViewController", "MMMeViewController" }));
    }
    ClassRegistry::shared().unregisterClass("NotAScreen");
}

// Tests that loading the tab bar asks for the display switches exactly once, and applies them.
TEST_F(TabBarTests, DisplaySwitchesRequestedOnce)
{
    server.route(switchesPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({
                                   { "isShowWechatLogin", false },
                                   { "isShowQQLogin", true },
                                   { "isShowWechatPay", false },
                                   { "isShowAliPay", true },
                               }))));
    launch();
    ASSERT_TRUE(waitUntil([&] { return !KSMMApp::shared().isShowWechatLogin; }));
    tabBarController()->setSelectedIndex(MMTabBarViewController::buyTabIndex);
    tabBarController()->setSelectedIndex(MMTabBarViewController::homeTabIndex);
    pump();
    EXPECT_EQ(server.requestsTo(switchesPath).size(), 1u);
    EXPECT_FALSE(KSMMApp::shared().isShowWechatPay);
    EXPECT_TRUE(KSMMApp::shared().isShowQQLogin);
}

// Tests that tapping the tabs switches the screen the user sees, and that the Me screen reloads
// a logged-in user's details each time it comes on screen.
TEST_F(TabBarTests, TappingTabsSwitchesScreens)
{
    KSMMApp::shared().token.setValue("token-demo");
    launch();
    auto tabs = tabBarController();
    const auto& buttons = tabs->tabBar()->itemButtons();
    ASSERT_EQ(buttons.size(), 4u);

    ASSERT_TRUE(driver->tap(*buttons[2]));
    EXPECT_EQ(tabs->selectedIndex(), 2u);
    EXPECT_EQ(navigationTitles(), std::vector<std::string>{ "我要卖" });

    ASSERT_TRUE(driver->tap(*buttons[3]));
    ASSERT_TRUE(driver->tap(*buttons[0]));
    ASSERT_TRUE(driver->tap(*buttons[3]));
    EXPECT_EQ(navigationTitles(), std::vector<std::string>{ "我的KS" });
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(userInfoPath).size() >= 2; }));
    EXPECT_EQ(server.requestsTo(userInfoPath).size(), 2u);
    // The tab screens' own reports, leaving out those of pages inside them.
    std::vector<std::string> tabReports;
    for (const auto& report : pageReports())
        if (report.ends_with(" 首页") || report.ends_with(" 我要卖") || report.ends_with(" 我的KS"))
            tabReports.push_back(report);
    EXPECT_EQ(tabReports, (std::vector<std::string>{ "begin 首页", "begin 我要卖", "end 首页", "begin 我的KS",
                              "end 我要卖", "begin 首页", "end 我的KS", "begin 我的KS", "end 首页" }));
}

// Tests that the red dot is made once, on the tab bar above the tabs, 12 points wide, 5 points
// below the bar's top and 23 points right of the last tab's centre, and that launch leaves it hidden
// while nothing needs the user.
TEST_F(TabBarTests, BadgeSitsOverTheLastTab)
{
    launch();
    auto tabs = tabBarController();
    auto bar = tabs->tabBar();
    const std::size_t subviewsBefore = bar->subviews().size();

    auto badge = tabs->badgeView();
    EXPECT_EQ(tabs->badgeView(), badge);
    EXPECT_EQ(bar->subviews().size(), subviewsBefore);
    EXPECT_EQ(bar->subviews().back(), badge);
    pump();

    const CGRect frame = badge->frame();
    EXPECT_DOUBLE_EQ(frame.width(), 12);
    EXPECT_DOUBLE_EQ(frame.height(), 12);
    EXPECT_DOUBLE_EQ(frame.minY(), 5);
    EXPECT_DOUBLE_EQ(bar->bounds().width() - frame.maxX(), 23.875);
    EXPECT_EQ(badge->backgroundColor(), UIColor::systemRed());
    EXPECT_DOUBLE_EQ(badge->layer().cornerRadius(), 6);
    EXPECT_TRUE(badge->isHidden());
}

} // namespace
