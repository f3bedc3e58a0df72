#include "platform/sdk/desktop/DesktopQQAuthorization.h"

#include <algorithm>
#include <cctype>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/desktop/DesktopQQSDK.h"
#include "platform/sdk/desktop/ServiceTicket.h"

namespace {

std::string uppercased(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The same account every time this desktop user logs in to this app, so that the marketplace can
// recognise a returning partner login.
std::string openIdOfThisUser(const std::string& appId)
{
    return uppercased(ServiceTicket::accountOfThisUser("qq", appId));
}

} // namespace

DesktopQQAuthorization::DesktopQQAuthorization(
    std::shared_ptr<DesktopQQSDK> sdk, std::string appId, std::weak_ptr<QQAuthorizationDelegate> delegate)
    : sdk_(std::move(sdk))
    , appId_(std::move(appId))
    , delegate_(std::move(delegate))
{
}

bool DesktopQQAuthorization::authorize(const std::vector<std::string>&, bool)
{
    sdk_->askToLogin(shared_from_this());
    return true;
}

void DesktopQQAuthorization::completeLogin(bool approved)
{
    auto delegate = delegate_.lock();
    if (approved) {
        openId_ = openIdOfThisUser(appId_);
        accessToken_ = uppercased(ServiceTicket::make());
        if (delegate)
            delegate->qqDidLogin();
        return;
    }
    if (delegate)
        delegate->qqDidNotLogin(true);
}

bool DesktopQQAuthorization::getUserInfo()
{
    const bool loggedIn = !accessToken_.empty();
    QQUserInfoResponse response;
    if (loggedIn) {
        // A fixed nickname: the desktop's own account names are not the app's to send.
        response.jsonResponse = JSON::object({ { "ret", 0 }, { "nickname", "QQ用户" }, { "figureurl_qq_2", "" } });
    } else {
        response.retCode = -1;
    }
    DispatchQueue::main().async([delegate = delegate_, response] {
        if (auto strong = delegate.lock())
            strong->qqDidGetUserInfo(response);
    });
    return loggedIn;
}
