#include "tests/support/RecordingCustomerServiceChatSDK.h"

void RecordingCustomerServiceChatSDK::initialize(const std::string& siteId, const std::string& key)
{
    log_->append("chat.initialize " + siteId);
    siteId_ = siteId;
    sdkKey = key;
}

void RecordingCustomerServiceChatSDK::login(
    const std::string& userId, const std::string& userName, const std::string& userLevel)
{
    log_->append("chat.login " + userId + " " + userName + " " + userLevel);
    userId_ = userId;
    userName_ = userName;
    userLevel_ = userLevel;
}

void RecordingCustomerServiceChatSDK::logout()
{
    log_->append("chat.logout");
    userId_.clear();
    userName_.clear();
    userLevel_.clear();
}

bool RecordingCustomerServiceChatSDK::openChat(
    const std::string& settingsId, const CustomerServiceChatOptions& options, const ShowChat& show)
{
    log_->append("chat.open " + settingsId + " " + options.title);
    if (!hasChat)
        return false;
    lastChat = CustomerServiceChat { siteId_, settingsId, userId_, userName_, userLevel_, options };
    if (show)
        show(*lastChat);
    return true;
}
