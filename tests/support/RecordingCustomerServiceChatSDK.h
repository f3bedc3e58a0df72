#pragma once

#include <memory>
#include <optional>

#include "platform/sdk/CustomerServiceChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "chat.initialize <siteId>", "chat.login <userId> <userName> <userLevel>", "chat.logout" and
// "chat.open <settingsId> <title>". A chat opens (show runs at once) while `hasChat` is true.
class RecordingCustomerServiceChatSDK final : public CustomerServiceChatSDK {
public:
    explicit RecordingCustomerServiceChatSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void initialize(const std::string& siteId, const std::string& sdkKey) override;
    void login(const std::string& userId, const std::string& userName, const std::string& userLevel) override;
    void logout() override;
    bool openChat(
        const std::string& settingsId, const CustomerServiceChatOptions& options, const ShowChat& show) override;

    bool hasChat = true;
    // What the last initialize() and the last opened chat carried.
    std::string sdkKey;
    std::optional<CustomerServiceChat> lastChat;

private:
    std::shared_ptr<SDKCallLog> log_;
    std::string siteId_;
    std::string userId_;
    std::string userName_;
    std::string userLevel_;
};
