#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"

// What the push service may do with a notification when it arrives: a bitmask.
enum PushNotificationType : int {
    PushNotificationTypeBadge = 1,
    PushNotificationTypeSound = 2,
    PushNotificationTypeAlert = 4,
};

// How the app asks to be registered: the kinds of notification it wants (PushNotificationType bits).
struct PushRegistrationOptions {
    int types = 0;
};

// The push service's client: it delivers notifications to a user by alias. At launch the app
// registers for remote notifications and hands over the device token when the system gives it;
// notifications that reach the app are passed on to it. Each alias call answers through its
// completion, which the app is free to ignore.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default does nothing, as there is no push service on the desktop.
class PushSDK {
public:
    // resultCode 0 means the service accepted the call.
    using AliasCompletion = std::function<void(int resultCode, const std::string& alias)>;
    using RegistrationCompletion = std::function<void()>;

    virtual ~PushSDK() = default;

    // `launchOptions` is missing when the app was launched without options; `options` is none
    // where the system has no registration options.
    virtual void registerForRemoteNotifications(const JSON& launchOptions,
        const std::optional<PushRegistrationOptions>& options, RegistrationCompletion completion)
        = 0;
    virtual void registerDeviceToken(const std::vector<std::uint8_t>& deviceToken) = 0;
    // A remote notification's user information, as the system delivered it to the app.
    virtual void handleRemoteNotification(const JSON& userInfo) = 0;
    // Whether the service shows its own alert for a notification that arrives in the foreground.
    virtual void setOwnAlertEnabled(bool enabled) = 0;

    // Registers `alias` for notifications of `type`.
    virtual void setAlias(const std::string& alias, const std::string& type, AliasCompletion completion) = 0;
    // Stops delivering notifications of `type` to `alias`.
    virtual void removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion) = 0;

    static PushSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<PushSDK> sdk);
};
