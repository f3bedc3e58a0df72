#include "platform/sdk/WeChatSDK.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableWeChatSDK final : public WeChatSDK {
public:
    bool registerApp(const std::string&) override { return true; }
    bool isInstalled() const override { return false; }

    bool sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate) override
    {
        auto answer = std::make_shared<SendAuthResp>();
        answer->errCode = WeChatErrorSentFail;
        answer->state = request.state;
        DispatchQueue::main().async([delegate = std::move(delegate), answer] {
            if (delegate)
                delegate->onResp(answer);
        });
        return false;
    }

    bool handleOpenURL(const std::string&, std::shared_ptr<WeChatResponseDelegate>) override { return false; }
};

ReplaceableInstance<WeChatSDK>& sharedWeChatSDK()
{
    static ReplaceableInstance<WeChatSDK> instance([] { return std::make_shared<UnavailableWeChatSDK>(); });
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
