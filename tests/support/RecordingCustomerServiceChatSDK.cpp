#include "tests/support/RecordingCustomerServiceChatSDK.h"

void RecordingCustomerServiceChatSDK::login(const std::string& userId, const std::string& userName,
    const std::string& userLevel)
{
    log_->append("chat.login " + userId + " " + userName + " " + userLevel);
}

void RecordingCustomerServiceChatSDK::logout()
{
    log_->append("chat.logout");
}
