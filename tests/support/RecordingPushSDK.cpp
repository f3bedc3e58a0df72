#include "tests/support/RecordingPushSDK.h"

#include "platform/foundation/Digest.h"

void RecordingPushSDK::registerForRemoteNotifications(
    const JSON& launchOptions, const std::optional<PushRegistrationOptions>& options, RegistrationCompletion completion)
{
    log_->append("push.register " + (launchOptions.exists() ? launchOptions.dump() : "none")
        + " types=" + (options ? std::to_string(options->types) : "none"));
    if (completion)
        completion();
}

void RecordingPushSDK::registerDeviceToken(const std::vector<std::uint8_t>& deviceToken)
{
    log_->append("push.deviceToken " + Digest::hexString(std::string(deviceToken.begin(), deviceToken.end())));
}

void RecordingPushSDK::handleRemoteNotification(const JSON& userInfo)
{
    log_->append("push.receive " + userInfo.dump());
}

void RecordingPushSDK::setOwnAlertEnabled(bool enabled)
{
    log_->append(std::string("push.ownAlert ") + (enabled ? "on" : "off"));
}

void RecordingPushSDK::setAlias(const std::string& alias, const std::string& type, AliasCompletion completion)
{
    log_->append("push.setAlias " + alias + " " + type);
    if (completion)
        completion(0, alias);
}

void RecordingPushSDK::removeAlias(const std::string& alias, const std::string& type, AliasCompletion completion)
{
    log_->append("push.removeAlias " + alias + " " + type);
    if (completion)
        completion(0, alias);
}
