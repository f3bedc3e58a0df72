#include "platform/sdk/FingerprintAuthenticator.h"

#include <mutex>

#include "platform/dispatch/DispatchQueue.h"

namespace {

class SensorlessFingerprintAuthenticator final : public FingerprintAuthenticator {
public:
    bool canEvaluatePolicy(FingerprintPolicy, int* errorCode) override
    {
        if (errorCode)
            *errorCode = FingerprintErrorNotAvailable;
        return false;
    }

    void evaluatePolicy(FingerprintPolicy, const std::string&, Reply reply) override
    {
        DispatchQueue::global().async([reply = std::move(reply)] {
            if (reply)
                reply(false, FingerprintErrorNotAvailable);
        });
    }
};

struct FactorySlot {
    std::mutex mutex;
    FingerprintAuthenticator::Factory factory;
};

FactorySlot& factorySlot()
{
    static FactorySlot slot;
    return slot;
}

} // namespace

std::shared_ptr<FingerprintAuthenticator> FingerprintAuthenticator::create()
{
    Factory factory;
    {
        std::lock_guard lock(factorySlot().mutex);
        factory = factorySlot().factory;
    }
    if (factory) {
        if (auto authenticator = factory())
            return authenticator;
    }
    return std::make_shared<SensorlessFingerprintAuthenticator>();
}

void FingerprintAuthenticator::setFactory(Factory factory)
{
    std::lock_guard lock(factorySlot().mutex);
    factorySlot().factory = std::move(factory);
}
