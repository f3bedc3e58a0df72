#include "platform/sdk/AlipaySDK.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableAlipaySDK final : public AlipaySDK {
public:
    void payOrder(const std::string&, const std::string&, ResultCallback callback) override
    {
        DispatchQueue::main().async([callback = std::move(callback)] {
            if (callback)
                callback(AlipaySDK::result(statusFailed));
        });
    }

    bool processOrderWithPaymentResult(const std::string&, ResultCallback) override { return false; }
};

ReplaceableInstance<AlipaySDK>& sharedAlipaySDK()
{
    static ReplaceableInstance<AlipaySDK> instance([] { return std::make_shared<UnavailableAlipaySDK>(); });
    return instance;
}

} // namespace

AlipaySDK& AlipaySDK::shared()
{
    return sharedAlipaySDK().get();
}

void AlipaySDK::setShared(std::shared_ptr<AlipaySDK> sdk)
{
    sharedAlipaySDK().replace(std::move(sdk));
}

JSON AlipaySDK::result(const std::string& status)
{
    return JSON::object({ { resultStatusKey, status }, { "memo", "" }, { "result", "" } });
}
