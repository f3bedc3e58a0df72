#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/sdk/UserNotificationCenterDelegate.h"
#include "platform/ui/UIApplicationDelegate.h"
#include "platform/ui/UIResponder.h"

// The app's entry from the system. At launch it makes the window, registers the app with the
// outside services and installs the root tab bar; afterwards it hands the URLs other apps open
// the app with, remote-notification events and the return to the foreground to the outside
// service concerned or to a callback slot of the session. It keeps nothing but the window.
//
// Every URL entry answers true, whatever the URL; no entry reports a failure. Main thread only.
class AppDelegate : public UIResponder, public UIApplicationDelegate, public UserNotificationCenterDelegate {
public:
    // The notification types the app asks for and shows in the foreground: badge, sound, alert.
    static constexpr int notificationTypes = 7;

    // Launch: the window (key and visible, no root yet), then every outside service, then the
    // tab bar as the root controller. `launchOptions` is missing for a launch without options.
    bool didFinishLaunchingWithOptions(const JSON& launchOptions);
    bool didFinishLaunching() override { return didFinishLaunchingWithOptions(JSON::missing()); }
    void willEnterForeground() override;

    // The three URL entries: the app's own handling first, then the aggregated payment service's.
    bool handleOpenURL(const std::string& url);
    // The options of the system are not passed on.
    bool openURL(const std::string& url) override;
    bool openURL(const std::string& url, const std::optional<std::string>& sourceApplication, const JSON& annotation);

    void didRegisterForRemoteNotificationsWithDeviceToken(const std::vector<std::uint8_t>& deviceToken);
    void didReceiveRemoteNotification(const JSON& userInfo);

    void willPresentNotification(const UserNotification& notification,
        std::function<void(int presentationOptions)> completion) override;
    void didReceiveNotificationResponse(const UserNotificationResponse& response,
        std::function<void()> completion) override;

protected:
    // Registers the app with the outside services, in a fixed order.
    virtual void registerSDKs(const JSON& launchOptions);
    // The credit-certification return goes to the session's slot alone; any other URL is offered
    // to the QQ, Alipay and WeChat services in turn.
    void handleIncomingURL(const std::string& url);

private:
    void registerForNotifications(const JSON& launchOptions);
};
