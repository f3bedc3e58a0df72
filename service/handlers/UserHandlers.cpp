// Controller /api/User: the password login and its image code.
#include "service/handlers/Handlers.h"

#include "platform/foundation/Base64.h"
#include "service/HandlerTable.h"
#include "service/PictureRenderer.h"

namespace {

ServiceReply needCodeForLogin(const ApiRequest&, ServiceContext&)
{
    // The demo never asks for an image code; the login screen keeps its code row hidden.
    return ServiceReply::success(JSON::object({ { "needImage", false }, { "codeImage", "" } }));
}

ServiceReply imageCode(const ApiRequest&, ServiceContext&)
{
    auto picture = PictureRenderer::renderPNG(
        JSON::object({ { "width", 100 }, { "height", 40 }, { "color", "#5B7BD5" }, { "text", "8341" } }));
    if (!picture)
        return ServiceReply::failure(ServiceStatus::notFound, "验证码生成失败");
    return ServiceReply::success(JSON::object({ { "codeImage", Base64::encode(*picture) } }));
}

ServiceReply userLogin(const ApiRequest& request, ServiceContext& context)
{
    auto password = context.keyPair.decryptPassword(request.parameter("password"));
    if (!password)
        return ServiceReply::failure(ServiceStatus::unreadablePassword, "密码解密失败，请重新输入");
    auto result = context.sessions.login(request.parameter("userId"), *password);
    switch (result.outcome) {
    case SessionStore::LoginOutcome::loggedIn:
        return ServiceReply::success(JSON::object({ { "token", result.token } }), "登录成功");
    case SessionStore::LoginOutcome::locked:
        return ServiceReply::failure(ServiceStatus::accountLocked, "账号已被冻结，请联系客服");
    case SessionStore::LoginOutcome::wrongPassword:
        break;
    }
    return ServiceReply::failure(ServiceStatus::wrongPassword, "用户名或密码错误");
}

} // namespace

void addUserHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/User/isNeedCodeForLogin", Access::guest, needCodeForLogin);
    table.add("/api/User/getImageCode", Access::guest, imageCode);
    table.add("/api/User/userLogin", Access::guest, userLogin);
}
