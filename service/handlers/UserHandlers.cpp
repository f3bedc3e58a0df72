// Controller /api/User: the password login and the image codes, and the verification codes: to a
// number being registered, to a user's bound phone or WeChat for a forgotten password, and to the
// signed-in user's for everything else.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderPayment.h"
#include "service/ServiceLog.h"
#include "service/handlers/AccountRules.h"

namespace {

// A device that tried a name with too many wrong passwords shows an image code on the login screen.
ServiceReply needCodeForLogin(const ApiRequest& request, ServiceContext& context)
{
    return AccountRules::imageCodeNeed(
        request, context, context.sessions.signInLimits().loginNeedsImageCode(request.parameter("deviceId")));
}

// The password login. Once a name had too many wrong passwords, a login for it must carry the
// image code shown to the device; the code is checked before the password, so guesses without it
// learn nothing.
ServiceReply userLogin(const ApiRequest& request, ServiceContext& context)
{
    const std::string userId = request.parameter("userId");
    const std::string deviceId = request.parameter("deviceId");
    auto& limits = context.sessions.signInLimits();
    if (limits.nameNeedsImageCode(userId))
        limits.requireImageCode(deviceId);
    if (limits.loginNeedsImageCode(deviceId)
        && !context.sessions.accountChecks().redeemImageCode(deviceId, request.parameter("imageCode")))
        return ServiceReply::failure(AccountRules::statusWrongImageCode, "请输入正确的图形验证码");
    auto password = context.keyPair.decryptPassword(request.parameter("password"));
    if (!password)
        return ServiceReply::failure(ServiceStatus::unreadablePassword, "密码解密失败，请重新输入");
    auto result = context.sessions.login(userId, *password);
    switch (result.outcome) {
    case SessionStore::LoginOutcome::loggedIn:
        limits.clearAfterLogin(userId, deviceId);
        return ServiceReply::success(JSON::object({ { "token", result.token } }), "登录成功");
    case SessionStore::LoginOutcome::locked:
        return ServiceReply::failure(ServiceStatus::accountLocked, "账号已被冻结，请联系客服");
    case SessionStore::LoginOutcome::wrongPassword:
        break;
    }
    AccountRules::countWrongPassword(context, userId);
    if (limits.nameNeedsImageCode(userId))
        limits.requireImageCode(deviceId);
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
// After a few requests from one device each further one needs the device's image code; a number
// gets only so many codes, and a refused number none.
ServiceReply sendRegistrationCode(const ApiRequest& request, ServiceContext& context, int channel, const std::string& phone)
{
    using namespace AccountRules;
    if (channel != smsChannel || !isMobileNumber(phone))
        return ServiceReply::failure(ServiceStatus::missingParameter, "手机号格式不正确");
    auto& limits = context.sessions.signInLimits();
    const std::string deviceId = request.parameter("deviceId");
    if (limits.registrationNeedsImageCode(deviceId)) {
        const std::string imageCode = request.parameter("imageCode");
        if (!context.sessions.accountChecks().redeemImageCode(deviceId, imageCode))
            return ServiceReply::failure(
                statusImageCodeNeeded, imageCode.empty() ? "获取验证码过于频繁，请输入图形验证码" : "图形验证码错误，请重新输入");
    }
    if (limits.isRefused(phone))
        return ServiceReply::failure(statusAskCustomerService, "该手机号暂时无法注册，请联系客服");
    if (context.sessions.userWithMobile(phone))
        return ServiceReply::failure(statusAlreadyRegistered, "该手机号已注册，请直接登录");
    if (limits.outOfCodes(phone))
        return ServiceReply::failure(statusTooManyCodes, "该手机号获取验证码次数过多，请联系客服");
    const std::string code = context.sessions.codes().issue({ phone, registration, smsChannel, "" });
    if (code.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "验证码发送失败,请稍后再试");
    limits.countCode(phone);
    limits.countRegistrationCode(deviceId);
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
        return sendRegistrationCode(request, context, channel, userId);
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
    // A forgotten password's codes: none for a locked account, and only so many in a run.
    if (recovery && user.locked)
        return ServiceReply::failure(AccountRules::statusAskCustomerService, "账号已被冻结，请联系客服");
    if (recovery && context.sessions.signInLimits().outOfCodes(user.userId))
        return ServiceReply::failure(AccountRules::statusTooManyCodes, "获取验证码次数过多，请联系客服");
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
    if (recovery)
        context.sessions.signInLimits().countCode(user.userId);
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
    table.add("/api/User/getImageCode", Access::guest, AccountRules::newImageCode);
    table.add("/api/User/userLogin", Access::guest, userLogin);
    table.add("/api/User/sendPhoneCode", Access::guest, sendPhoneCode);
    table.add("/api/User/sendWechatCode", Access::guest, sendWechatCode);
}
