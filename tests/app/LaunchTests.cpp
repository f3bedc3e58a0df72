#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Root/AppDelegate.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Settings.h"
#include "platform/sdk/UserNotificationCenter.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

// Passes every call on to the recording fake and notes what the launch had done when the first
// outside service was registered.
class LaunchProbeWeChatSDK final : public WeChatSDK {
public:
    explicit LaunchProbeWeChatSDK(std::shared_ptr<WeChatSDK> inner) : inner_(std::move(inner)) {}

    bool registerApp(const std::string& appId) override
    {
        auto window = UIApplication::shared().keyWindow();
        windowWasKeyAndVisible = window && !window->isHidden();
        rootWasInstalled = window && window->rootViewController();
        return inner_->registerApp(appId);
    }
    bool isInstalled() const override { return inner_->isInstalled(); }
    bool sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate) override
    {
        return inner_->sendAuthReq(request, std::move(delegate));
    }
    bool handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate) override
    {
        return inner_->handleOpenURL(url, std::move(delegate));
    }

    bool windowWasKeyAndVisible = false;
    bool rootWasInstalled = true;

private:
    std::shared_ptr<WeChatSDK> inner_;
};

class LaunchTests : public AppHarness {
protected:
    // A delegate that has launched without options, as the application starts it.
    std::shared_ptr<AppDelegate> launched()
    {
        auto delegate = launch();
        sdks->log->clear();
        return delegate;
    }

    std::vector<std::string> calls() const { return sdks->log->calls(); }
};

// Tests that launch makes the window key and visible, then registers every outside service in
// order, and only then installs the tab bar, which asks for the display switches once.
TEST_F(LaunchTests, LaunchOrderOfWindowServicesAndTabBar)
{
    auto probe = std::make_shared<LaunchProbeWeChatSDK>(sdks->wechat);
    WeChatSDK::setShared(probe);
    const Settings& settings = Settings::shared();

    auto delegate = launch();
    ASSERT_TRUE(delegate);

    EXPECT_TRUE(probe->windowWasKeyAndVisible);
    EXPECT_FALSE(probe->rootWasInstalled);
    EXPECT_TRUE(sdks->keyboardManager->enable);
    const std::string appId = settings.wechatAppId();
    const auto launchCalls = calls();
    constexpr std::size_t registrationCount = 8;
    ASSERT_GT(launchCalls.size(), registrationCount);
    EXPECT_EQ(std::vector<std::string>(launchCalls.begin(), launchCalls.begin() + registrationCount),
        (std::vector<std::string>{
                           "wechat.registerApp " + appId,
                           "analytics.start " + settings.analyticsAppKey() + " App Store",
                           "analytics.crashReport off",
                           "push.register none types=7",
                           "chat.initialize " + settings.chatSiteId(),
                           "aggpay.configure " + appId + " " + appId,
                           "aggpay.installCheck on",
                           "aggpay.launch none",
                       }));
    // The home screen comes on screen only once the root is installed.
    EXPECT_NE(std::find(launchCalls.begin() + registrationCount, launchCalls.end(), "analytics.pageBegin 首页"),
        launchCalls.end());
    EXPECT_EQ(sdks->notificationCenter->delegate(), delegate);

    auto window = UIApplication::shared().keyWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window, delegate->window);
    EXPECT_EQ(window->backgroundColor(), kBackgroundGrayColor());
    EXPECT_TRUE(tabBarController());
    ASSERT_TRUE(waitUntil([&] { return !server.requestsTo("/api/Common/getShowOrHide").empty(); }));
    EXPECT_EQ(server.requestsTo("/api/Common/getShowOrHide").size(), 1u);
}

// Tests how the system version and the launch options shape the push registration.
TEST_F(LaunchTests, PushRegistrationFollowsSystemVersionAndOptions)
{
    struct Case {
        const char* systemVersion;
        JSON options;
        const char* expectedRegistration;
        bool centreDelegateSet;
    };
    const JSON remoteOptions = JSON::object({ { "remoteNotification", JSON::object({ { "id", 7 } }) } });
    const std::vector<Case> cases{
        { "13.0", JSON::missing(), "push.register none types=7", true },
        { "10.0", remoteOptions, "push.register {\"remoteNotification\":{\"id\":7}} types=7", true },
        { "9.3", remoteOptions, "push.register {\"remoteNotification\":{\"id\":7}} types=none", false },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.systemVersion);
        sdks->log->clear();
        sdks->notificationCenter->setDelegate({});
        UIDevice::current().setSystemVersion(testCase.systemVersion);
        auto delegate = std::make_shared<AppDelegate>();
        EXPECT_TRUE(delegate->didFinishLaunchingWithOptions(testCase.options));
        EXPECT_EQ(sdks->log->callsStartingWith("push."), std::vector<std::string>{ testCase.expectedRegistration });
        EXPECT_EQ(sdks->log->callsStartingWith("aggpay.launch"),
            std::vector<std::string>{ "aggpay.launch " + (testCase.options.exists() ? testCase.options.dump() : "none") });
        EXPECT_EQ(sdks->notificationCenter->delegate() == delegate, testCase.centreDelegateSet);
        pump();
    }
}

// Tests that each URL entry offers the URL to the app's own handling and then to the aggregated
// payment service, and answers yes whatever the URL is.
TEST_F(LaunchTests, URLEntriesRouteBySchemeAndAlwaysAnswerYes)
{
    auto delegate = launched();
    int certificationReturns = 0;
    const std::string certURL = "com.quorvan.zmrz://certified?biz=1";
    const std::string unknownURL = "nobody-knows://anything";
    // Only the scheme itself is the return (in any letter case); a scheme that merely begins
    // with it is another app's and goes to the other handlers.
    const std::string longerScheme = "com.quorvan.zmrzfoo://x";
    const std::string otherCase = "COM.Quorvan.ZMRZ:done";
    struct Case {
        const char* name;
        std::string url;
        bool callbackSet;
        std::vector<std::string> expectedCalls;
        int expectedReturns;
    };
    const std::vector<Case> cases{
        { "credit certification with callback", certURL, true, { "aggpay.openURL " + certURL + " none" }, 1 },
        { "credit certification without callback", certURL, false, { "aggpay.openURL " + certURL + " none" }, 0 },
        { "unknown scheme", unknownURL, true,
            { "qq.handleOpenURL " + unknownURL, "alipay.processResult " + unknownURL,
                "wechat.handleOpenURL " + unknownURL, "aggpay.openURL " + unknownURL + " none" },
            0 },
        { "scheme in another letter case", otherCase, true, { "aggpay.openURL " + otherCase + " none" }, 1 },
        { "longer scheme", longerScheme, true,
            { "qq.handleOpenURL " + longerScheme, "alipay.processResult " + longerScheme,
                "wechat.handleOpenURL " + longerScheme, "aggpay.openURL " + longerScheme + " none" },
            0 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        sdks->log->clear();
        certificationReturns = 0;
        KSMMApp::shared().AlipayZMCallBack = testCase.callbackSet ? std::function<void()>([&] { ++certificationReturns; })
                                                                  : std::function<void()>();
        EXPECT_TRUE(delegate->openURL(testCase.url));
        EXPECT_EQ(calls(), testCase.expectedCalls);
        EXPECT_EQ(certificationReturns, testCase.expectedReturns);
    }

    sdks->log->clear();
    EXPECT_TRUE(delegate->handleOpenURL(unknownURL));
    EXPECT_EQ(calls().back(), "aggpay.handleOpenURL " + unknownURL);
    sdks->log->clear();
    EXPECT_TRUE(delegate->openURL(certURL, std::string("com.other.app"), JSON::object({ { "k", "v" } })));
    EXPECT_EQ(calls(), std::vector<std::string>{ "aggpay.openURLFromSource " + certURL + " com.other.app {\"k\":\"v\"}" });
}

// Tests that a payment result arriving by URL reaches the session's Alipay slot, and that a URL
// is harmless when the slot is empty.
TEST_F(LaunchTests, AlipayResultByURLReachesTheSessionSlot)
{
    auto delegate = launched();
    const std::string paymentURL = sdks->alipay->recognisedPrefix + "?result=1";
    std::vector<JSON> results;
    KSMMApp::shared().AliPayCallBack = [&](const JSON& result) { results.push_back(result); };
    EXPECT_TRUE(delegate->openURL(paymentURL));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["resultStatus"].stringValue(), "9000");

    KSMMApp::shared().AliPayCallBack = nullptr;
    EXPECT_TRUE(delegate->openURL(paymentURL));
    EXPECT_EQ(results.size(), 1u);
}

// Tests the notification entries: pushes go to the push service (its own alert off in the
// foreground), local notifications do not, and every notification is presented with badge, sound
// and alert.
TEST_F(LaunchTests, NotificationsInForegroundAndOpened)
{
    auto delegate = launched();
    const JSON userInfo = JSON::object({ { "aps", JSON::object({ { "alert", "发货了" } }) } });
    auto notification = [&](bool remote) {
        UserNotification made;
        made.request.content.userInfo = userInfo;
        made.request.triggeredByRemotePush = remote;
        return made;
    };
    const std::string received = "push.receive " + userInfo.dump();

    struct Case {
        const char* name;
        bool remote;
        std::vector<std::string> foregroundCalls;
        std::vector<std::string> openedCalls;
    };
    const std::vector<Case> cases{
        { "remote push", true, { "push.ownAlert off", received }, { received } },
        { "local notification", false, {}, {} },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        sdks->log->clear();
        std::vector<int> presentations;
        sdks->notificationCenter->deliverNotification(notification(testCase.remote),
            [&](int options) { presentations.push_back(options); });
        EXPECT_EQ(presentations, std::vector<int>{ 7 });
        EXPECT_EQ(calls(), testCase.foregroundCalls);

        sdks->log->clear();
        int completions = 0;
        UserNotificationResponse response;
        response.notification = notification(testCase.remote);
        sdks->notificationCenter->deliverResponse(response, [&] { ++completions; });
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(calls(), testCase.openedCalls);
    }
}

// Tests the remaining system entries: the device token and the old remote-notification entry go
// to the push service, the return to the foreground to the aggregated payment service, and the
// others do nothing.
TEST_F(LaunchTests, OtherSystemEntriesReachTheirService)
{
    auto delegate = launched();
    delegate->didRegisterForRemoteNotificationsWithDeviceToken({ 0xab, 0x01 });
    delegate->didReceiveRemoteNotification(JSON::object({ { "id", 3 } }));
    delegate->willEnterForeground();
    delegate->willResignActive();
    delegate->didEnterBackground();
    delegate->didBecomeActive();
    delegate->willTerminate();
    EXPECT_EQ(calls(), (std::vector<std::string>{ "push.deviceToken ab01", "push.receive {\"id\":3}", "aggpay.foreground" }));
}

} // namespace
