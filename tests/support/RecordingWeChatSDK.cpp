#include "tests/support/RecordingWeChatSDK.h"

bool RecordingWeChatSDK::registerApp(const std::string& appId)
{
    log_->append("wechat.registerApp " + appId);
    return true;
}

bool RecordingWeChatSDK::sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate)
{
    log_->append("wechat.sendAuthReq " + request.scope + " " + request.state);
    delegate_ = delegate;
    lastState_ = request.state;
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

bool RecordingWeChatSDK::answerLogin(int errCode, const std::string& code)
{
    auto answer = std::make_shared<SendAuthResp>();
    answer->errCode = errCode;
    answer->code = code;
    answer->state = lastState_;
    return respond(answer);
}
