#pragma once

#include <cstddef>
#include <memory>

#include "platform/sdk/WeChatSDK.h"
#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/OpenURLInApp.h"
#include "platform/sdk/desktop/PendingServiceReturns.h"

// WeChat login on a desktop without WeChat: the user approves or refuses the login in a dialog, and
// the answer returns as the WeChat app's does, through a URL "<app id>://oauth?code=...&state=..."
// offered to the app, whose delegate gets a SendAuthResp: error 0 and a one-time code when
// approved, WeChatErrorUserCancel when refused or when no dialog can be shown.
//
// A code is 48 lower-case hexadecimal digits: 16 that name the desktop user's WeChat account (the
// same at every login) and 32 new ones. The demo service's WeChat host gives one open id per
// account part, so the same user signing in again is the same WeChat account.
class DesktopWeChatSDK final : public WeChatSDK, public std::enable_shared_from_this<DesktopWeChatSDK> {
public:
    static constexpr const char* loginHost = "oauth";
    static constexpr std::size_t accountPartLength = 16;

    DesktopWeChatSDK(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp);

    bool registerApp(const std::string& appId) override;
    // The stand-in serves the requests, so the app may offer WeChat login.
    bool isInstalled() const override { return true; }
    bool sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate) override;
    bool handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate) override;

private:
    void returnAnswer(
        bool approved, const SendAuthReq& request, const std::shared_ptr<WeChatResponseDelegate>& delegate);

    std::shared_ptr<DesktopPrompt> prompt_;
    OpenURLInApp openURLInApp_;
    std::string appId_;
    PendingServiceReturns<std::shared_ptr<const SendAuthResp>> answers_;
};
