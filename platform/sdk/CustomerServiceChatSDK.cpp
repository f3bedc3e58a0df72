#include "platform/sdk/CustomerServiceChatSDK.h"

#include "platform/foundation/ReplaceableInstance.h"

namespace {

class UnavailableCustomerServiceChatSDK final : public CustomerServiceChatSDK {
public:
    void initialize(const std::string&, const std::string&) override { }
    void login(const std::string&, const std::string&, const std::string&) override { }
    void logout() override { }
    bool openChat(const std::string&, const CustomerServiceChatOptions&, const ShowChat&) override { return false; }
};

ReplaceableInstance<CustomerServiceChatSDK>& sharedChatSDK()
{
    static ReplaceableInstance<CustomerServiceChatSDK> instance(
        [] { return std::make_shared<UnavailableCustomerServiceChatSDK>(); });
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
