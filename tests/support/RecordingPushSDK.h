#pragma once

#include <memory>

#include "platform/sdk/PushSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "push.register <launch options JSON or none> types=<n or none>", "push.deviceToken <hex>",
// "push.receive <user info JSON>", "push.ownAlert on|off", "push.setAlias <alias> <type>" and
// "push.removeAlias <alias> <type>", and answers each call at once with success, as a service that
// accepts everything would.
class RecordingPushSDK final : public PushSDK {
public:
    explicit RecordingPushSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void registerForRemoteNotifications(const JSON& launchOptions,
        const std::optional<PushRegistrationOptions>& options, RegistrationCompletion completion) override;
    void registerDeviceToken(const std::vector<std::uint8_t>& deviceToken) override;
    void handleRemoteNotification(const JSON& userInfo) override;
    void setOwnAlertEnabled(bool enabled) override;
    void setAlias(const std::string& alias, const std::string& type, AliasCompletion completion) override;
    void removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion) override;

private:
    std::shared_ptr<SDKCallLog> log_;
};
