// The WeChat open platform's API host as the demo plays it: a login code exchanged for the user's
// open id and access token, and the user's information. Replies are the platform's plain JSON
// objects, with "errcode" and "errmsg" on a refusal; the app's signature plays no part.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/WeChatGrants.h"

namespace {

ServiceReply refusal(int code, const std::string& message)
{
    return ServiceReply::json(JSON::object({ { "errcode", code }, { "errmsg", message } }));
}

ServiceReply exchangeCode(const ApiRequest& request, ServiceContext& context)
{
    const std::string appId = request.parameter("appid");
    if (appId.empty() || appId != context.config.wechatAppId())
        return refusal(40013, "invalid appid");
    if (!context.config.acceptsWeChatSecret(request.parameter("secret")))
        return refusal(40125, "invalid appsecret");
    if (request.parameter("grant_type") != "authorization_code")
        return refusal(40002, "invalid grant_type");
    auto grant = context.sessions.weChatGrants().exchange(appId, request.parameter("code"));
    if (!grant)
        return refusal(40029, "invalid code");
    return ServiceReply::json(JSON::object({ { "access_token", grant->accessToken }, { "expires_in", 7200 },
        { "refresh_token", grant->accessToken + "r" }, { "openid", grant->openId }, { "scope", "snsapi_userinfo" },
        { "unionid", grant->unionId } }));
}

ServiceReply userInformation(const ApiRequest& request, ServiceContext& context)
{
    auto grant = context.sessions.weChatGrants().grantForToken(request.parameter("access_token"));
    if (!grant)
        return refusal(40001, "invalid credential, access_token is invalid or not latest");
    if (grant->openId != request.parameter("openid"))
        return refusal(40003, "invalid openid");
    return ServiceReply::json(JSON::object({ { "openid", grant->openId }, { "nickname", WeChatGrants::nicknameFor(grant->openId) },
        { "sex", 0 }, { "headimgurl", context.baseURL + "/images/wx-avatar.png" }, { "unionid", grant->unionId } }));
}

} // namespace

void addWeChatHostHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/sns/oauth2/access_token", Access::open, exchangeCode);
    table.add("/sns/userinfo", Access::open, userInformation);
}
