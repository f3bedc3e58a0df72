#include "platform/sdk/AggregatedPaymentSDK.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableAggregatedPaymentSDK final : public AggregatedPaymentSDK {
public:
    void configure(const AggregatedPaymentWeChatConfiguration&) override { }
    void setInstallCheckEnabled(bool) override { }
    void applicationDidFinishLaunching(const JSON&) override { }
    void applicationWillEnterForeground() override { }
    bool handleOpenURL(const std::string&) override { return false; }
    bool openURL(const std::string&, const JSON&) override { return false; }
    bool openURLFromSource(const std::string&, const std::optional<std::string>&, const JSON&) override
    {
        return false;
    }

    void pay(const std::string&, const std::string&, Completion finish) override
    {
        DispatchQueue::main().async([finish = std::move(finish)] {
            if (finish)
                finish(AggregatedPaymentSDK::result(stateFailed));
        });
    }
};

ReplaceableInstance<AggregatedPaymentSDK>& sharedAggregatedPaymentSDK()
{
    static ReplaceableInstance<AggregatedPaymentSDK> instance(
        [] { return std::make_shared<UnavailableAggregatedPaymentSDK>(); });
    return instance;
}

} // namespace

AggregatedPaymentSDK& AggregatedPaymentSDK::shared()
{
    return sharedAggregatedPaymentSDK().get();
}

void AggregatedPaymentSDK::setShared(std::shared_ptr<AggregatedPaymentSDK> sdk)
{
    sharedAggregatedPaymentSDK().replace(std::move(sdk));
}

JSON AggregatedPaymentSDK::result(int state)
{
    return JSON::object({ { stateKey, state } });
}
