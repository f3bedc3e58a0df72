#include "platform/sdk/PushSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class DesktopPushSDK final : public PushSDK {
public:
    void setAlias(const std::string&, const std::string&, AliasCompletion) override { }
    void removeAlias(const std::string&, const std::string&, AliasCompletion) override { }
};

ReplaceableInstance<PushSDK>& sharedPushSDK()
{
    static ReplaceableInstance<PushSDK> instance([] { return std::make_shared<DesktopPushSDK>(); });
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
