#pragma once

#include <memory>

#include "platform/sdk/WeChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "wechat.registerApp <appId>", "wechat.sendAuthReq <scope> <state>" and
// "wechat.handleOpenURL <url>". URLs starting with `recognisedPrefix` count as the service's;
// respond() then plays the service's answer to the delegate named with the last such URL or login
// request. Nothing is answered until the test says so.
class RecordingWeChatSDK final : public WeChatSDK {
public:
    explicit RecordingWeChatSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    bool registerApp(const std::string& appId) override;
    bool isInstalled() const override { return installed; }
    bool sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate) override;
    bool handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate) override;

    // Hands `response` to the delegate of the last recognised URL or login request; false when there
    // is none or it is gone.
    bool respond(const std::shared_ptr<const BaseResp>& response);
    // Answers the last login request with `errCode` and `code`, echoing its state.
    bool answerLogin(int errCode, const std::string& code);

    std::string recognisedPrefix = "wx";
    bool installed = true;

private:
    std::shared_ptr<SDKCallLog> log_;
    std::weak_ptr<WeChatResponseDelegate> delegate_;
    std::string lastState_;
};
