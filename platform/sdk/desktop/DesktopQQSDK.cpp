#include "platform/sdk/desktop/DesktopQQSDK.h"

#include "platform/sdk/desktop/DesktopQQAuthorization.h"

DesktopQQSDK::DesktopQQSDK(std::shared_ptr<DesktopPrompt> prompt, OpenURLInApp openURLInApp)
    : prompt_(std::move(prompt))
    , openURLInApp_(std::move(openURLInApp))
{
}

std::shared_ptr<QQAuthorization> DesktopQQSDK::makeAuthorization(
    const std::string& appId, std::weak_ptr<QQAuthorizationDelegate> delegate)
{
    return std::make_shared<DesktopQQAuthorization>(shared_from_this(), appId, std::move(delegate));
}

void DesktopQQSDK::askToLogin(const std::shared_ptr<DesktopQQAuthorization>& authorization)
{
    std::weak_ptr<DesktopQQAuthorization> weakAuthorization = authorization;
    prompt_->askApproval(
        "QQ登录", "是否允许本应用使用你的QQ账号登录？", [self = shared_from_this(), weakAuthorization](bool approved) {
            std::string ticket = self->outcomes_.add({ weakAuthorization, approved });
            std::string scheme = "tencent";
            if (auto strong = weakAuthorization.lock())
                scheme += strong->appId();
            std::string url = ServiceTicket::returnURL(scheme, loginHost, { { "ticket", ticket } });
            self->outcomes_.deliver(ticket, url, self->openURLInApp_, complete);
        });
}

bool DesktopQQSDK::handleOpenURL(const std::string& url)
{
    auto outcome = outcomes_.take(ServiceTicket::ticketOf(url, "", loginHost));
    if (!outcome)
        return false;
    complete(*outcome);
    return true;
}

void DesktopQQSDK::complete(const Outcome& outcome)
{
    if (auto authorization = outcome.authorization.lock())
        authorization->completeLogin(outcome.approved);
}
