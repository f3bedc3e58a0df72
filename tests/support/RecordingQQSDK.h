#pragma once

#include <memory>
#include <optional>

#include "platform/sdk/QQSDK.h"
#include "tests/support/SDKCallLog.h"

// How the fake QQ service ends a login.
enum class QQLoginOutcome { loggedIn, cancelled, failed, noNetwork, noAnswer };

// Logs "qq.makeAuthorization <appId>", "qq.authorize <permission,...> inBrowser|inApp",
// "qq.getUserInfo" and "qq.handleOpenURL <url>", and answers on the next turn of the main queue as
// scripted: the login by `outcome` (a login gives `openId` and `accessToken`), the user
// information with `userInfo`. URLs starting with `recognisedPrefix` count as the service's.
class RecordingQQSDK final : public QQSDK, public std::enable_shared_from_this<RecordingQQSDK> {
public:
    explicit RecordingQQSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    std::shared_ptr<QQAuthorization> makeAuthorization(
        const std::string& appId, std::weak_ptr<QQAuthorizationDelegate> delegate) override;
    bool handleOpenURL(const std::string& url) override;

    QQLoginOutcome outcome = QQLoginOutcome::loggedIn;
    std::string openId = "0123456789ABCDEF0123456789ABCDEF";
    std::string accessToken = "QQACCESSTOKEN";
    QQUserInfoResponse userInfo { 0,
        JSON::object({ { "nickname", "小明" }, { "figureurl_qq_2", "http://127.0.0.1/qq.png" } }) };
    std::string recognisedPrefix = "tencent";

    SDKCallLog& log() { return *log_; }

private:
    std::shared_ptr<SDKCallLog> log_;
};
