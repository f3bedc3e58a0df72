#include "platform/sdk/desktop/DesktopCustomerServiceChatSDK.h"

void DesktopCustomerServiceChatSDK::initialize(const std::string& siteId, const std::string&)
{
    // The key only authenticates the real service's client; the chat page needs none.
    siteId_ = siteId;
}

void DesktopCustomerServiceChatSDK::login(
    const std::string& userId, const std::string& userName, const std::string& userLevel)
{
    userId_ = userId;
    userName_ = userName;
    userLevel_ = userLevel;
}

void DesktopCustomerServiceChatSDK::logout()
{
    userId_.clear();
    userName_.clear();
    userLevel_.clear();
}

bool DesktopCustomerServiceChatSDK::openChat(
    const std::string& settingsId, const CustomerServiceChatOptions& options, const ShowChat& show)
{
    // A settings id starts with the id of the site it belongs to.
    if (siteId_.empty() || !settingsId.starts_with(siteId_ + "_"))
        return false;
    if (show)
        show({ siteId_, settingsId, userId_, userName_, userLevel_, options });
    return true;
}
