#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/CustomerServiceChat.h"

// The customer-service chat's client. It is initialised at launch with the site's id and key; the
// session tells it who the user is, so that agents see the marketplace's user id in their
// conversations, and when that user leaves. Screens open a chat by the app's settings id.
//
// One instance serves the process (shared()); tests install a recording one with setShared().
// The default has no chat to open; the desktop stand-in opens the app's chat page.
class CustomerServiceChatSDK {
public:
    // Puts the chat screen on screen (the app pushes its chat page on a navigation stack).
    using ShowChat = std::function<void(const CustomerServiceChat& chat)>;

    virtual ~CustomerServiceChatSDK() = default;

    virtual void initialize(const std::string& siteId, const std::string& sdkKey) = 0;
    virtual void login(const std::string& userId, const std::string& userName, const std::string& userLevel) = 0;
    virtual void logout() = 0;
    // Opens the chat of `settingsId` with `options`, handing its screen to `show` before it returns.
    // False, and `show` is not called, when the service has no chat for that id.
    virtual bool openChat(
        const std::string& settingsId, const CustomerServiceChatOptions& options, const ShowChat& show)
        = 0;

    static CustomerServiceChatSDK& shared();
    // Installs the instance shared() returns; nullptr goes back to the default.
    static void setShared(std::shared_ptr<CustomerServiceChatSDK> sdk);
};
