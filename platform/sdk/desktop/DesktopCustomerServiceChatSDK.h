#pragma once

#include "platform/sdk/CustomerServiceChatSDK.h"

// The customer-service chat as the desktop program has it: the chat page of the chat site, which
// the app opens itself. The stand-in keeps the site and the logged-in user, and hands the app a
// chat for any settings id of its site, once it has been initialised.
class DesktopCustomerServiceChatSDK final : public CustomerServiceChatSDK {
public:
    void initialize(const std::string& siteId, const std::string& sdkKey) override;
    void login(const std::string& userId, const std::string& userName, const std::string& userLevel) override;
    void logout() override;
    bool openChat(
        const std::string& settingsId, const CustomerServiceChatOptions& options, const ShowChat& show) override;

private:
    std::string siteId_;
    std::string userId_;
    std::string userName_;
    std::string userLevel_;
};
