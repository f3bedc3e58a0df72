#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/AlipayOpener.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/BadgeHelpers.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/DateHelpers.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"
#include "tests/support/AppHarness.h"

namespace {

class HelpersTests : public AppHarness {
protected:
    void TearDown() override
    {
        setCustomerServiceChatScreenMaker(nullptr);
        AppHarness::TearDown();
    }

    bool waitForLogLine(const std::string& line)
    {
        return waitUntil([&] {
            const auto calls = sdks->log->calls();
            return std::find(calls.begin(), calls.end(), line) != calls.end();
        });
    }
};

// Tests that the chat opens for the app's settings id with the fixed options and is pushed on the
// navigation controller given, titled "在线客服".
TEST_F(HelpersTests, CustomerServiceChatIsPushedOnTheNavigationController)
{
    auto navigation = showScreen(UIViewController::create());
    openCustomerServiceChat(navigation);
    pump();
    EXPECT_EQ(navigationTitles().back(), "在线客服");
    EXPECT_EQ(navigationStack().size(), 2u);
    ASSERT_TRUE(sdks->chat->lastChat);
    const auto& chat = *sdks->chat->lastChat;
    EXPECT_EQ(chat.settingsId, Settings::shared().chatSettingsId());
    EXPECT_TRUE(chat.options.pushMode);
    EXPECT_EQ(chat.options.singleChatFlag, "-1");
    EXPECT_EQ(chat.options.pageURL + chat.options.extraBusinessParams + chat.options.agentId, "");

    std::vector<std::string> made;
    setCustomerServiceChatScreenMaker([&made](const CustomerServiceChat& opened) {
        made.push_back(opened.settingsId);
        return UIViewController::create();
    });
    openCustomerServiceChat(navigation);
    pump();
    EXPECT_EQ(made.size(), 1u) << "the installed maker makes the chat screen";
    EXPECT_EQ(navigationStack().size(), 3u);
}

// Tests that without a navigation controller, or without a chat from the service, nothing is shown.
TEST_F(HelpersTests, CustomerServiceChatWithoutNavigationOrChatShowsNothing)
{
    auto navigation = showScreen(UIViewController::create());
    openCustomerServiceChat(nullptr);
    sdks->chat->hasChat = false;
    openCustomerServiceChat(navigation);
    pump();
    EXPECT_EQ(navigationStack().size(), 1u);
}

// Tests that analytics events reach the service later, with their attributes, an empty dictionary
// included.
TEST_F(HelpersTests, EventsReachTheAnalyticsServiceLater)
{
    trackEvent("KS630_Buy_Open_History");
    trackEventWithAttributes("KS630_Buy_Game_Name", JSON::object({ { "name", "王者荣耀" } }));
    trackEventWithAttributes("KS630_Me_My_Like", JSON::object());
    EXPECT_TRUE(waitForLogLine("analytics.event KS630_Buy_Open_History"));
    EXPECT_TRUE(waitForLogLine("analytics.event KS630_Buy_Game_Name {\"name\":\"王者荣耀\"}"));
    EXPECT_TRUE(waitForLogLine("analytics.event KS630_Me_My_Like {}"));
}

// Tests the badge over the Me tab: nothing happens without the tab bar; hiding it first still makes
// the dot once, hidden; showing it makes the same dot visible.
TEST_F(HelpersTests, BadgeShowsAndHidesTheTabBarDot)
{
    driver->makeKeyWindow();
    showTabBadge();
    launch();
    auto tabBar = tabBarController();
    ASSERT_TRUE(tabBar);
    hideTabBadge();
    const auto badge = tabBar->badgeView();
    EXPECT_TRUE(badge->isHidden());
    showTabBadge();
    EXPECT_EQ(tabBar->badgeView(), badge);
    EXPECT_FALSE(badge->isHidden());
    setTabBadgeHidden(true);
    EXPECT_TRUE(badge->isHidden());
}

// Tests the date helpers on a fixed day: one month back from 31 March is the last day of February,
// and dates are written as four-digit year, two-digit month and day with the separator given.
TEST_F(HelpersTests, DatesMoveByCalendarMonthsAndFormatWithSeparators)
{
    const auto endOfMarch = Date::parse("2024-03-31 10:00:00", "yyyy-MM-dd HH:mm:ss");
    ASSERT_TRUE(endOfMarch);
    auto fixedDay = std::make_shared<ManualClock>(endOfMarch->timeIntervalSince1970());
    Clock::install(fixedDay);
    EXPECT_EQ(formatDate("/", dateByAddingMonths(-1)), "2024/02/29");
    EXPECT_EQ(formatDate("/", dateByAddingMonths(0)), "2024/03/31");
    EXPECT_EQ(formatDate("-", dateByAddingMonths(-13)), "2023-02-28");
    EXPECT_EQ(formatDate("-", *Date::parse("2018-07-05", "yyyy-MM-dd")), "2018-07-05");
    EXPECT_EQ(formatDate("年", *Date::parse("2018-07-05", "yyyy-MM-dd")), "2018年07年05");
    Clock::install(clock);
}

// Tests the payment-app opener: the page goes escaped behind the start-app link when the app can be
// opened; otherwise the key window toasts "打开支付宝失败".
TEST_F(HelpersTests, AlipayOpenerOpensTheStartAppLinkOrSaysItCannot)
{
    driver->makeKeyWindow();
    UIApplication::shared().setCanOpenURLHandler([](const std::string& url) { return url.starts_with("alipays:"); });
    openInAlipay("https://zmxy.example.com/auth?id=1&t=2");
    EXPECT_EQ(UIApplication::shared().openedURLs(),
        (std::vector<std::string> { std::string(alipayStartAppPrefix) + "https%3A//zmxy.example.com/auth?id%3D1%26t%3D2" }));

    UIApplication::shared().setCanOpenURLHandler([](const std::string&) { return false; });
    openInAlipay("https://zmxy.example.com/auth");
    pump();
    EXPECT_EQ(visibleToastText(), "打开支付宝失败");
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u);
}

} // namespace
