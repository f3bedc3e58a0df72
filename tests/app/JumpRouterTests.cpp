#include <gtest/gtest.h>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/BuyModule.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Home/ReaCenter/Center/MMReaCenterViewController.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "tests/app/WebPageTestCase.h"

namespace {

class JumpRouterTests : public WebPageTestCase {
protected:
    void SetUp() override
    {
        WebPageTestCase::SetUp();
        registerBuyModule();
        // The tab screens load their content at launch; empty replies keep them quiet.
        server.setDefaultReply(StubReply::json(CanonicalReplies::okEnvelope()));
        launch();
        ASSERT_NE(tabBarController(), nullptr);
    }

    // A tap on an advertisement of the screen the user sees.
    void jump(const JSON& row) { jump(row, topScreen()); }
    void jump(const JSON& row, const std::shared_ptr<UIViewController>& from)
    {
        handleJump(row, from);
        pump();
    }

    std::size_t selectedTab() const { return tabBarController()->selectedIndex(); }

    template <class T>
    std::shared_ptr<T> topAs() const
    {
        return std::dynamic_pointer_cast<T>(topScreen());
    }

    static JSON native(int page) { return JSON::object({ { "jumpType", 3 }, { "nativePage", page } }); }
};

struct TabCase {
    JSON jump;
    std::size_t tab;
};

// Tests that the tab destinations switch tabs, with numbers given as numbers or numeric texts,
// also when the screen of the tap is gone.
TEST_F(JumpRouterTests, TabDestinations)
{
    const TabCase cases[] {
        { native(3), MMTabBarViewController::sellTabIndex },
        { JSON::object({ { "jumpType", "3" }, { "nativePage", "4" } }), MMTabBarViewController::meTabIndex },
        { native(1), MMTabBarViewController::homeTabIndex },
    };
    for (const auto& testCase : cases) {
        jump(testCase.jump);
        EXPECT_EQ(selectedTab(), testCase.tab) << testCase.jump.dump();
    }
    jump(native(4), nullptr);
    EXPECT_EQ(selectedTab(), MMTabBarViewController::meTabIndex);
}

// Tests that jumps outside the tables do nothing and say nothing.
TEST_F(JumpRouterTests, UnknownJumpsDoNothing)
{
    const auto stack = navigationStack();
    for (const JSON& row : { JSON::null(), JSON::object(), JSON::object({ { "jumpType", 4 }, { "jumpPage", "http://a.test/" } }),
             native(12), native(0), JSON::object({ { "jumpType", "x3" }, { "nativePage", 3 } }) }) {
        jump(row);
        EXPECT_EQ(navigationStack(), stack) << row.dump();
        EXPECT_EQ(selectedTab(), MMTabBarViewController::homeTabIndex) << row.dump();
    }
    EXPECT_EQ(visibleToastText(), std::nullopt);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty());
}

// Tests that a web page jump opens the in-app web page with the address unchanged, and that an
// address that is no URL says so and opens nothing.
TEST_F(JumpRouterTests, WebPageJumps)
{
    const std::string address = server.url("/app/activity.aspx?id=3");
    jump(JSON::object({ { "jumpType", 1 }, { "jumpPage", address } }));
    const auto page = topAs<MMSellH5ViewController>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->path, address);
    visibleNavigationController()->popViewControllerAnimated(false);

    const auto stack = navigationStack();
    jump(JSON::object({ { "jumpType", 1 } }));
    EXPECT_EQ(visibleToastText(), "打开失败,地址无效");
    advance(1.1);
    jump(JSON::object({ { "jumpType", 1 }, { "jumpPage", address } }), nullptr);
    EXPECT_EQ(navigationStack(), stack);
}

// Tests that only web addresses go to the system browser, and that every refusal says so.
TEST_F(JumpRouterTests, ExternalBrowser)
{
    jump(JSON::object({ { "jumpType", 2 }, { "jumpPage", "https://shop.test/a?b=1" } }));
    EXPECT_EQ(UIApplication::shared().openedURLs(), (std::vector<std::string> { "https://shop.test/a?b=1" }));
    EXPECT_EQ(visibleToastText(), std::nullopt);

    for (const char* refused : { "", "file:///etc/passwd", "javascript:alert(1)" }) {
        jump(JSON::object({ { "jumpType", 2 }, { "jumpPage", refused } }));
        EXPECT_EQ(visibleToastText(), "打开外部浏览器失败") << refused;
        advance(1.1);
    }
    UIApplication::shared().setCanOpenURLHandler([](const std::string&) { return false; });
    jump(JSON::object({ { "jumpType", 2 }, { "jumpPage", "http://shop.test/" } }));
    EXPECT_EQ(visibleToastText(), "打开外部浏览器失败");
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u);
}

// Tests that the buy-tab destination selects the tab and hands the goods type (from the keys
// without the jump prefix) to the goods-type page one millisecond later.
TEST_F(JumpRouterTests, BuyTabWithGoodsType)
{
    jump(JSON::object({ { "jumpType", 3 }, { "nativePage", 2 }, { "commodityType", 12 }, { "commodityName", "金币" },
        { "jumpCommodityType", "99" }, { "jumpCommodityName", "钻石" } }));
    EXPECT_EQ(selectedTab(), MMTabBarViewController::buyTabIndex);
    const auto buy = topAs<MMBuyOptionsViewController>();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isSelectType);
    ASSERT_NE(buy->gameTyoeVC, nullptr);
    EXPECT_TRUE(buy->gameTyoeVC->viewModel->selectedModel.value().isNull());
    advance(0.001);
    EXPECT_EQ(buy->gameTyoeVC->viewModel->selectedModel.value(), JSON::object({ { "id", "12" }, { "name", "金币" } }));
}

// Tests that the buy-tab destination does nothing at all while another screen is on the buy tab.
TEST_F(JumpRouterTests, BuyTabCoveredDoesNothing)
{
    tabBarController()->setSelectedIndex(MMTabBarViewController::buyTabIndex);
    pump();
    visibleNavigationController()->pushViewController(UIViewController::create(), false);
    tabBarController()->setSelectedIndex(MMTabBarViewController::meTabIndex);
    pump();
    jump(native(2));
    advance(0.01);
    EXPECT_EQ(selectedTab(), MMTabBarViewController::meTabIndex);
}

// Tests that the goods-list destination opens the list of the game and goods type with any area
// and any server, without a login.
TEST_F(JumpRouterTests, ProductListOfAGame)
{
    jump(JSON::object({ { "jumpType", 3 }, { "nativePage", 5 }, { "jumpGameId", 7 }, { "jumpCommodityType", "-6" },
        { "jumpCommodityName", "账号" }, { "commodityType", "1" } }));
    const auto list = topAs<MMProductListViewController>();
    ASSERT_NE(list, nullptr);
    const auto& model = *list->viewModel;
    EXPECT_EQ(model.gameName.value(), JSON::object({ { "name", "" }, { "id", "7" } }));
    EXPECT_EQ(model.gameType.value(), JSON::object({ { "name", "账号" }, { "id", "-6" } }));
    EXPECT_EQ(model.gameArea.value(), JSON::object({ { "name", "游戏大区" }, { "id", "-1" } }));
    EXPECT_EQ(model.gameService.value(), JSON::object({ { "name", "服务器" }, { "id", "-1" } }));
}

struct GatedCase {
    int nativePage;
    std::function<bool(const std::shared_ptr<UIViewController>&)> isDestination;
};

template <class T>
std::function<bool(const std::shared_ptr<UIViewController>&)> screenWithIndex(int index)
{
    return [index](const std::shared_ptr<UIViewController>& screen) {
        const auto typed = std::dynamic_pointer_cast<T>(screen);
        return typed && typed->index == index;
    };
}

template <class T>
std::function<bool(const std::shared_ptr<UIViewController>&)> screenOf()
{
    return [](const std::shared_ptr<UIViewController>& screen) { return std::dynamic_pointer_cast<T>(screen) != nullptr; };
}

// Tests the login gate of destinations 6 to 10: a logged-out user logs in first and then reaches
// the destination; backing out of the login shows "请登录" and opens nothing; a logged-in user
// goes straight there.
TEST_F(JumpRouterTests, LoginGate)
{
    const GatedCase cases[] {
        { 6, screenWithIndex<MMMyOrderViewController>(0) },
        { 7, screenWithIndex<MMReaCenterViewController>(0) },
        { 8, screenWithIndex<MMReaCenterViewController>(1) },
        { 9, screenOf<MMSettingViewController>() },
        { 10, screenOf<KSMMFeedBackViewController>() },
    };
    const auto home = topScreen();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.nativePage);
        jump(native(testCase.nativePage));
        auto login = topAs<MMLoginViewController>();
        ASSERT_NE(login, nullptr);
        login->popBack();
        pump();
        EXPECT_EQ(topScreen(), home);
        EXPECT_EQ(visibleToastText(), "请登录");
        advance(1.1);

        jump(native(testCase.nativePage));
        login = topAs<MMLoginViewController>();
        ASSERT_NE(login, nullptr);
        logIn();
        login->popBack();
        pump();
        EXPECT_TRUE(testCase.isDestination(topScreen()));
        visibleNavigationController()->popViewControllerAnimated(false);

        jump(native(testCase.nativePage));
        EXPECT_TRUE(testCase.isDestination(topScreen()));
        visibleNavigationController()->popViewControllerAnimated(false);
        KSMMApp::shared().token.setValue("");
        pump();
    }
}

// Tests that the customer-service chat needs no login.
TEST_F(JumpRouterTests, CustomerServiceChatWithoutLogin)
{
    jump(native(11));
    EXPECT_EQ(topScreen()->title(), "在线客服");
}

} // namespace
