#pragma once

#include <memory>

#include "platform/sdk/QQSDK.h"
#include "platform/sdk/desktop/DesktopPrompt.h"
#include "platform/sdk/desktop/OpenURLInApp.h"
#include "platform/sdk/desktop/PendingServiceReturns.h"

class DesktopQQAuthorization;

// QQ login on a desktop without QQ: the user approves or refuses the login in a dialog, and the
// outcome returns as the QQ app's does, through a URL "tencent<app id>://qzapp?ticket=..." offered
// to the app. Approved: the session gets an open id (the same for this desktop user every time)
// and a fresh access token, and its delegate hears qqDidLogin; refused, or no dialog: qqDidNotLogin
// with cancelled set.
class DesktopQQSDK final : public QQSDK, public std::enable_shared_from_this<DesktopQQSDK> {
public:
    static constexpr const char* loginHost = "qzapp";

    DesktopQQSDK(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp);

    std::shared_ptr<QQAuthorization> makeAuthorization(
        const std::string& appId, std::weak_ptr<QQAuthorizationDelegate> delegate) override;
    bool handleOpenURL(const std::string& url) override;

    // Used by DesktopQQAuthorization::authorize.
    void askToLogin(const std::shared_ptr<DesktopQQAuthorization>& authorization);

private:
    struct Outcome {
        std::weak_ptr<DesktopQQAuthorization> authorization;
        bool approved = false;
    };
    static void complete(const Outcome& outcome);

    std::shared_ptr<DesktopPrompt> prompt_;
    OpenURLInApp openURLInApp_;
    PendingServiceReturns<Outcome> outcomes_;
};
