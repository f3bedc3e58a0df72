#pragma once

#include <memory>

#include "platform/sdk/QQAuthorization.h"
#include "platform/sdk/QQAuthorizationDelegate.h"

class DesktopQQSDK;

// A login session of the desktop QQ stand-in.
class DesktopQQAuthorization final : public QQAuthorization,
                                     public std::enable_shared_from_this<DesktopQQAuthorization> {
public:
    DesktopQQAuthorization(
        std::shared_ptr<DesktopQQSDK> sdk, std::string appId, std::weak_ptr<QQAuthorizationDelegate> delegate);

    bool authorize(const std::vector<std::string>& permissions, bool inBrowser) override;
    bool getUserInfo() override;
    std::string openId() const override { return openId_; }
    std::string accessToken() const override { return accessToken_; }

    const std::string& appId() const { return appId_; }
    // The user's answer, as the returning URL brings it.
    void completeLogin(bool approved);

private:
    std::shared_ptr<DesktopQQSDK> sdk_;
    std::string appId_;
    std::weak_ptr<QQAuthorizationDelegate> delegate_;
    std::string openId_;
    std::string accessToken_;
};
