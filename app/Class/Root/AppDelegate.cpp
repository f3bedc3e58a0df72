#include "app/Class/Root/AppDelegate.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Settings.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/sdk/AnalyticsSDK.h"
#include "platform/sdk/CustomerServiceChatSDK.h"
#include "platform/sdk/KeyboardManager.h"
#include "platform/sdk/PushSDK.h"
#include "platform/sdk/QQSDK.h"
#include "platform/sdk/UserNotificationCenter.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

namespace {

// The notification centre and registration options exist from this system version on.
constexpr int notificationCenterSystemVersion = 10;

} // namespace

bool AppDelegate::didFinishLaunchingWithOptions(const JSON& launchOptions)
{
    window = UIWindow::create(UIScreen::main().bounds());
    window->setBackgroundColor(kBackgroundGrayColor());
    window->makeKeyAndVisible();
    registerSDKs(launchOptions);
    window->setRootViewController(std::make_shared<MMTabBarViewController>());
    return true;
}

void AppDelegate::registerSDKs(const JSON& launchOptions)
{
    const Settings& settings = Settings::shared();
    KeyboardManager::shared().enable = true;
    WeChatSDK::shared().registerApp(settings.wechatAppId());
    AnalyticsSDK::shared().start(settings.analyticsAppKey(), settings.analyticsChannel());
    AnalyticsSDK::shared().setCrashReportEnabled(false);
    registerForNotifications(launchOptions);
    CustomerServiceChatSDK::shared().initialize(settings.chatSiteId(), settings.chatSdkKey());

    auto& payment = AggregatedPaymentSDK::shared();
    payment.configure({ settings.wechatAppId(), settings.wechatAppId() });
    payment.setInstallCheckEnabled(true);
    payment.applicationDidFinishLaunching(launchOptions);
}

void AppDelegate::registerForNotifications(const JSON& launchOptions)
{
    std::optional<PushRegistrationOptions> options;
    if (UIDevice::current().systemMajorVersion() >= notificationCenterSystemVersion) {
        options = PushRegistrationOptions{};
        std::shared_ptr<UserNotificationCenterDelegate> asDelegate(shared_from_this(), this);
        UserNotificationCenter::current().setDelegate(asDelegate);
        options->types = notificationTypes;
    }
    PushSDK::shared().registerForRemoteNotifications(launchOptions, options, [] {});
}

void AppDelegate::willEnterForeground()
{
    AggregatedPaymentSDK::shared().applicationWillEnterForeground();
}

void AppDelegate::handleIncomingURL(const std::string& url)
{
    auto& app = KSMMApp::shared();
    // The return of the credit certification is its scheme, whatever follows; a longer scheme
    // that merely begins the same way is another app's.
    if (hasURLScheme(url, Settings::shared().creditCertReturnPrefix())) {
        if (app.AlipayZMCallBack)
            app.AlipayZMCallBack();
        return;
    }
    QQSDK::shared().handleOpenURL(url);
    AlipaySDK::shared().processOrderWithPaymentResult(url, [](const JSON& result) {
        if (auto& callBack = KSMMApp::shared().AliPayCallBack)
            callBack(result);
    });
    WeChatSDK::shared().handleOpenURL(url, app.shared_from_this());
}

bool AppDelegate::handleOpenURL(const std::string& url)
{
    handleIncomingURL(url);
    AggregatedPaymentSDK::shared().handleOpenURL(url);
    return true;
}

bool AppDelegate::openURL(const std::string& url)
{
    handleIncomingURL(url);
    AggregatedPaymentSDK::shared().openURL(url, JSON::missing());
    return true;
}

bool AppDelegate::openURL(const std::string& url, const std::optional<std::string>& sourceApplication,
    const JSON& annotation)
{
    handleIncomingURL(url);
    AggregatedPaymentSDK::shared().openURLFromSource(url, sourceApplication, annotation);
    return true;
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<std::uint8_t>& deviceToken)
{
    PushSDK::shared().registerDeviceToken(deviceToken);
}

void AppDelegate::didReceiveRemoteNotification(const JSON& userInfo)
{
    PushSDK::shared().handleRemoteNotification(userInfo);
}

void AppDelegate::willPresentNotification(const UserNotification& notification,
    std::function<void(int presentationOptions)> completion)
{
    const auto& request = notification.request;
    if (request.triggeredByRemotePush) {
        PushSDK::shared().setOwnAlertEnabled(false);
        PushSDK::shared().handleRemoteNotification(request.content.userInfo);
    }
    completion(notificationTypes);
}

void AppDelegate::didReceiveNotificationResponse(const UserNotificationResponse& response,
    std::function<void()> completion)
{
    const auto& request = response.notification.request;
    if (request.triggeredByRemotePush)
        PushSDK::shared().handleRemoteNotification(request.content.userInfo);
    completion();
}
