#include "tests/support/RecordingWeChatSDK.h"

bool RecordingWeChatSDK::registerApp(const std::string& appId)
{
    log_->append("wechat.registerApp " + appId);
    return true;
}

bool RecordingWeChatSDK::handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate)
{
    log_->append("wechat.handleOpenURL " + url);
    if (!url.starts_with(recognisedPrefix))
        return false;
    delegate_ = delegate;
    return true;
}

bool RecordingWeChatSDK::respond(const std::shared_ptr<const BaseResp>& response)
{
    auto delegate = delegate_.lock();
    if (!delegate)
        return false;
    delegate->onResp(response);
    return true;
}
