// Controller /api/User: the password login and the image codes, and the verification codes: to a
// number being registered, to a user's bound phone or WeChat for a forgotten password, and to the
// signed-in user's for everything else.
#include "service/handlers/Handlers.h"

#include "platform/foundation/Base64.h"
#include "service/HandlerTable.h"
#include "service/OrderPayment.h"
#include "service/PictureRenderer.h"
#include "service/ServiceLog.h"
#include "service/handlers/AccountRules.h"

namespace {

ServiceReply needCodeForLogin(const ApiRequest&, ServiceContext&)
{
    // The demo never asks for an image code; the login screen keeps its code row hidden.
    return ServiceReply::success(JSON::object({ { "needImage", false }, { "codeImage", "" } }));
}

// A new image code for the asking device, drawn as a picture (and written to the log, as the
// other codes are).
ServiceReply imageCode(const ApiRequest& request, ServiceContext& context)
{
    const std::string deviceId = request.parameter("deviceId");
    const std::string code = context.sessions.accountChecks().issueImageCode(deviceId);
    auto picture = code.empty() ? std::nullopt
                                : PictureRenderer::renderPNG(JSON::object(
                                      { { "width", 100 }, { "height", 40 }, { "color", "#5B7BD5" }, { "text", code } }));
    if (!picture)
        return ServiceReply::failure(ServiceStatus::notFound, "验证码生成失败");
    ServiceLog::line("图形验证码 " + code + "（设备 " + deviceId + "）");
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

// The code types sent to a signed-in user's bound phone or WeChat: payout accounts, listing
// changes, a password change, payments from the balance or points, fingerprint payment.
bool isSignedInCodeType(int codeType)
{
    return codeType == 6 || codeType == 8 || codeType == AccountRules::changePassword || codeType == 54
        || codeType == AccountRules::fingerprintOn;
}

// The code of a registration, sent by SMS to the number being registered, which no user may have.
ServiceReply sendRegistrationCode(ServiceContext& context, int channel, const std::string& phone)
{
    if (channel != AccountRules::smsChannel || !AccountRules::isMobileNumber(phone))
        return ServiceReply::failure(ServiceStatus::missingParameter, "手机号格式不正确");
    if (context.sessions.userWithMobile(phone))
        return ServiceReply::failure(AccountRules::statusAlreadyRegistered, "该手机号已注册，请直接登录");
    const std::string code
        = context.sessions.codes().issue({ phone, AccountRules::registration, AccountRules::smsChannel, "" });
    if (code.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "验证码发送失败,请稍后再试");
    const std::string shown = OrderPayment::maskedPhone(phone);
    ServiceLog::line("验证码 " + code + " 已发送到手机 " + shown + "（注册 " + phone + "）");
    return ServiceReply::success(JSON::null(), "验证码已发送至" + shown);
}

// Sends a code for a purpose on a channel of the user the request names, who must be the caller
// (but for a forgotten password): the server finds the bound phone or WeChat from the user id. The code goes to the service's log
// (where a phone would get it), never into a reply.
ServiceReply sendCode(const ApiRequest& request, ServiceContext& context, int channel, const std::string& userId,
    const std::string& codeTypeText)
{
    const int codeType = codeTypeText.size() <= 3 && !codeTypeText.empty()
            && codeTypeText.find_first_not_of("0123456789") == std::string::npos
        ? std::stoi(codeTypeText)
        : -1;
    if (codeType == AccountRules::registration)
        return sendRegistrationCode(context, channel, userId);
    // A forgotten password's code goes to the named user's own phone or WeChat, signed in or not.
    const bool recovery = codeType == AccountRules::recoverPassword;
    if (!recovery && !isSignedInCodeType(codeType))
        return ServiceReply::failure(ServiceStatus::missingParameter, "不支持的验证码类型");
    if (!recovery && !request.userId)
        return ServiceReply::failure(ServiceStatus::loginRequired, "请先登录");
    if (!recovery && userId != *request.userId)
        return ServiceReply::failure(ServiceStatus::missingParameter, "用户与登录账号不符");
    const DemoUser* named = context.sessions.user(userId);
    if (!named)
        return ServiceReply::failure(ServiceStatus::notFound, "用户不存在");
    const DemoUser& user = *named;
    const std::string orderNo = request.parameter("orderNo");
    if (codeType == 54) {
        const auto order = context.sessions.order(orderNo);
        if (!order || (*order)["userId"].stringValue() != user.userId)
            return ServiceReply::failure(ServiceStatus::notFound, "订单不存在");
    }
    const std::string destination = channel == 1 ? user.mobile : user.weChatNick;
    if (destination.empty())
        return ServiceReply::failure(ServiceStatus::notVerified, channel == 1 ? "未绑定手机" : "未绑定微信");
    const std::string code = context.sessions.codes().issue({ user.userId, codeType, channel, orderNo });
    if (code.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "验证码发送失败,请稍后再试");
    const std::string shown = channel == 1 ? OrderPayment::maskedPhone(user.mobile) : "微信 " + user.weChatNick;
    ServiceLog::line("验证码 " + code + " 已发送到" + (channel == 1 ? "手机 " : "") + shown + "（用户 " + user.userId
        + "，类型 " + codeTypeText + (orderNo.empty() ? "" : "，单号 " + orderNo) + "）");
    return ServiceReply::success(JSON::null(), "验证码已发送至" + shown);
}

ServiceReply sendPhoneCode(const ApiRequest& request, ServiceContext& context)
{
    return sendCode(request, context, 1, request.parameter("phone"), request.parameter("codeType"));
}

ServiceReply sendWechatCode(const ApiRequest& request, ServiceContext& context)
{
    // The verification window names the user "UserId", the password flow "userId".
    const std::string userId = request.hasParameter("UserId") ? request.parameter("UserId") : request.parameter("userId");
    return sendCode(request, context, 2, userId, request.parameter("type"));
}

} // namespace

void addUserHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/User/isNeedCodeForLogin", Access::guest, needCodeForLogin);
    table.add("/api/User/getImageCode", Access::guest, imageCode);
    table.add("/api/User/userLogin", Access::guest, userLogin);
    table.add("/api/User/sendPhoneCode", Access::guest, sendPhoneCode);
    table.add("/api/User/sendWechatCode", Access::guest, sendWechatCode);
}
