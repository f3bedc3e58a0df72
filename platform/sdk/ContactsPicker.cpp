#include "platform/sdk/ContactsPicker.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableContactsPicker final : public ContactsPicker {
public:
    AuthorizationStatus authorizationStatus() const override { return AuthorizationStatus::denied; }

    void requestAccess(AccessCompletion completion) override
    {
        DispatchQueue::global().async([completion = std::move(completion)] {
            if (completion)
                completion(false);
        });
    }

    void pickContactProperty(PickCompletion completion) override
    {
        DispatchQueue::main().async([completion = std::move(completion)] {
            if (completion)
                completion(std::nullopt);
        });
    }
};

ReplaceableInstance<ContactsPicker>& sharedContactsPicker()
{
    static ReplaceableInstance<ContactsPicker> instance([] { return std::make_shared<UnavailableContactsPicker>(); });
    return instance;
}

} // namespace

ContactsPicker& ContactsPicker::shared()
{
    return sharedContactsPicker().get();
}

void ContactsPicker::setShared(std::shared_ptr<ContactsPicker> picker)
{
    sharedContactsPicker().replace(std::move(picker));
}
