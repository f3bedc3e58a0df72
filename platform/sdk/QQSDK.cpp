#include "platform/sdk/QQSDK.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

// Every request fails on the next turn of the main queue, as with no QQ app to ask.
class UnavailableQQAuthorization final : public QQAuthorization {
public:
    explicit UnavailableQQAuthorization(std::weak_ptr<QQAuthorizationDelegate> delegate)
        : delegate_(std::move(delegate))
    {
    }

    bool authorize(const std::vector<std::string>&, bool) override
    {
        DispatchQueue::main().async([delegate = delegate_] {
            if (auto strong = delegate.lock())
                strong->qqDidNotLogin(false);
        });
        return false;
    }

    bool getUserInfo() override
    {
        DispatchQueue::main().async([delegate = delegate_] {
            if (auto strong = delegate.lock())
                strong->qqDidGetUserInfo(QQUserInfoResponse { .retCode = -1, .jsonResponse = JSON() });
        });
        return false;
    }

    std::string openId() const override { return {}; }
    std::string accessToken() const override { return {}; }

private:
    std::weak_ptr<QQAuthorizationDelegate> delegate_;
};

class UnavailableQQSDK final : public QQSDK {
public:
    std::shared_ptr<QQAuthorization> makeAuthorization(
        const std::string&, std::weak_ptr<QQAuthorizationDelegate> delegate) override
    {
        return std::make_shared<UnavailableQQAuthorization>(std::move(delegate));
    }
    bool handleOpenURL(const std::string&) override { return false; }
};

ReplaceableInstance<QQSDK>& sharedQQSDK()
{
    static ReplaceableInstance<QQSDK> instance([] { return std::make_shared<UnavailableQQSDK>(); });
    return instance;
}

} // namespace

QQSDK& QQSDK::shared()
{
    return sharedQQSDK().get();
}

void QQSDK::setShared(std::shared_ptr<QQSDK> sdk)
{
    sharedQQSDK().replace(std::move(sdk));
}
