#include "platform/sdk/desktop/DesktopWeChatSDK.h"

DesktopWeChatSDK::DesktopWeChatSDK(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp)
    : prompt_(std::move(prompt))
    , openURLInApp_(std::move(openURLInApp))
{
}

bool DesktopWeChatSDK::registerApp(const std::string& appId)
{
    appId_ = appId;
    return true;
}

bool DesktopWeChatSDK::sendAuthReq(const SendAuthReq& request, std::shared_ptr<WeChatResponseDelegate> delegate)
{
    prompt_->askApproval("微信登录", "是否允许本应用使用你的微信账号登录？",
        [self = shared_from_this(), request, delegate = std::move(delegate)](
            bool approved) { self->returnAnswer(approved, request, delegate); });
    return true;
}

void DesktopWeChatSDK::returnAnswer(
    bool approved, const SendAuthReq& request, const std::shared_ptr<WeChatResponseDelegate>& delegate)
{
    auto answer = std::make_shared<SendAuthResp>();
    answer->state = request.state;
    // The code names the desktop user's WeChat account, then this login.
    if (approved)
        answer->code = ServiceTicket::accountOfThisUser("wx", appId_).substr(0, accountPartLength) + ServiceTicket::make();
    else
        answer->errCode = WeChatErrorUserCancel;

    std::string ticket = answers_.add(answer);
    std::string url = ServiceTicket::returnURL(
        appId_, loginHost, { { "code", answer->code }, { "state", answer->state }, { "ticket", ticket } });
    answers_.deliver(ticket, url, openURLInApp_, [&delegate](std::shared_ptr<const SendAuthResp> uncollected) {
        if (delegate)
            delegate->onResp(uncollected);
    });
}

bool DesktopWeChatSDK::handleOpenURL(const std::string& url, std::shared_ptr<WeChatResponseDelegate> delegate)
{
    if (appId_.empty())
        return false;
    auto answer = answers_.take(ServiceTicket::ticketOf(url, appId_, loginHost));
    if (!answer)
        return false;
    if (delegate)
        delegate->onResp(*answer);
    return true;
}
