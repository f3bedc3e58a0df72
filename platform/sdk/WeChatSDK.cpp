#include "platform/sdk/WeChatSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class DesktopWeChatSDK final : public WeChatSDK {
public:
    bool registerApp(const std::string&) override { return true; }
    bool handleOpenURL(const std::string&, std::shared_ptr<WeChatResponseDelegate>) override { return false; }
};

ReplaceableInstance<WeChatSDK>& sharedWeChatSDK()
{
    static ReplaceableInstance<WeChatSDK> instance([] { return std::make_shared<DesktopWeChatSDK>(); });
    return instance;
}

} // namespace

WeChatSDK& WeChatSDK::shared()
{
    return sharedWeChatSDK().get();
}

void WeChatSDK::setShared(std::shared_ptr<WeChatSDK> sdk)
{
    sharedWeChatSDK().replace(std::move(sdk));
}
