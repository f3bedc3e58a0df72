#pragma once

#include <memory>

#include "platform/sdk/WeChatSDK.h"
#include "tests/support/SDKCallLog.h"

// Logs "wechat.registerApp <appId>" and "wechat.handleOpenURL <url>". URLs starting with
// `recognisedPrefix` count as the service's; respond() then plays the service's answer to the
// delegate named with the last such URL.
class RecordingWeChatSDK final : public WeChatSDK {
public:
    explicit RecordingWeChatSDK(std::shared_ptr<SDKCallLog> log)
        : log_(std::move(log))
    {
    }

    bool registerApp(const std::string& appId) override;
    bool handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate) override;

    // Hands `response` to the delegate of the last recognised URL; false when there is none or it is gone.
    bool respond(const std::shared_ptr<const BaseResp>& response);

    std::string recognisedPrefix = "wx";

private:
    std::shared_ptr<SDKCallLog> log_;
    std::weak_ptr<WeChatResponseDelegate> delegate_;
};
