#pragma once

#include <memory>

#include "platform/sdk/CustomerServiceChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "chat.login <userId> <userName> <userLevel>" and "chat.logout".
class RecordingCustomerServiceChatSDK final : public CustomerServiceChatSDK {
public:
    explicit RecordingCustomerServiceChatSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    void login(const std::string& userId, const std::string& userName, const std::string& userLevel) override;
    void logout() override;

private:
    std::shared_ptr<SDKCallLog> log_;
};
