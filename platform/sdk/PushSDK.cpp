#include "platform/sdk/PushSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class SilentPushSDK final : public PushSDK {
public:
    void registerForRemoteNotifications(
        const JSON&, const std::optional<PushRegistrationOptions>&, RegistrationCompletion completion) override
    {
        if (completion)
            completion();
    }
    void registerDeviceToken(const std::vector<std::uint8_t>&) override { }
    void handleRemoteNotification(const JSON&) override { }
    void setOwnAlertEnabled(bool) override { }
    void setAlias(const std::string&, const std::string&, AliasCompletion) override { }
    void removeAlias(const std::string&, const std::string&, AliasCompletion) override { }
};

ReplaceableInstance<PushSDK>& sharedPushSDK()
{
    static ReplaceableInstance<PushSDK> instance([] { return std::make_shared<SilentPushSDK>(); });
    return instance;
}

} // namespace

PushSDK& PushSDK::shared()
{
    return sharedPushSDK().get();
}

void PushSDK::setShared(std::shared_ptr<PushSDK> sdk)
{
    sharedPushSDK().replace(std::move(sdk));
}
