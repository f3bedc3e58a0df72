#include "platform/sdk/CustomerServiceChatSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class DesktopCustomerServiceChatSDK final : public CustomerServiceChatSDK {
public:
    void login(const std::string&, const std::string&, const std::string&) override { }
    void logout() override { }
};

ReplaceableInstance<CustomerServiceChatSDK>& sharedChatSDK()
{
    static ReplaceableInstance<CustomerServiceChatSDK> instance(
        [] { return std::make_shared<DesktopCustomerServiceChatSDK>(); });
    return instance;
}

} // namespace

CustomerServiceChatSDK& CustomerServiceChatSDK::shared()
{
    return sharedChatSDK().get();
}

void CustomerServiceChatSDK::setShared(std::shared_ptr<CustomerServiceChatSDK> sdk)
{
    sharedChatSDK().replace(std::move(sdk));
}
