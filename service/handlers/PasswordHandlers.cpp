// Controller /api/User, the password side: the account and image-code check, the code check, and
// the new password; and the fingerprint-payment switch of /api/UserCenter, which is opened with a
// code the same way.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderPayment.h"
#include "service/handlers/AccountRules.h"

namespace {

using namespace AccountRules;

// Refusal status of updatePassword when no passed code check has granted this user the allowance
// to set a new password.
constexpr int statusNotVerified = 3006;

// Step one of recovery: the device's image code is redeemed before the user is looked up, so a
// wrong image code fails even for a real user; the reply tells which bindings exist and shows the
// phone only masked.
ServiceReply checkAccount(const ApiRequest& request, ServiceContext& context)
{
    if (!context.sessions.accountChecks().redeemImageCode(request.parameter("deviceId"), request.parameter("imageCode")))
        return ServiceReply::failure(statusWrongImageCode, "图形验证码错误");
    const DemoUser* user = context.sessions.user(request.parameter("userId"));
    if (!user)
        return ServiceReply::failure(ServiceStatus::notFound, "用户不存在");
    return ServiceReply::success(JSON::object({ { "isBindPhone", !user->mobile.empty() },
        { "isBindWeChat", !user->weChatNick.empty() }, { "phoneNum", OrderPayment::maskedPhone(user->mobile) },
        { "wechatNick", user->weChatNick } }));
}

ServiceReply checkCode(const ApiRequest& request, ServiceContext& context)
{
    const std::string userId = request.parameter("userId");
    const auto codeType = integerParameter(request, "codeType");
    const auto channel = integerParameter(request, "checkType");
    // Only the recover and change purposes over SMS or WeChat pass; a missing parameter compares
    // unequal to every constant and is refused here.
    if ((codeType != recoverPassword && codeType != changePassword) || (channel != smsChannel && channel != weChatChannel))
        return ServiceReply::failure(ServiceStatus::missingParameter, "验证方式错误");
    // Changing a password, unlike recovering it, needs the caller signed in as the very user named
    // in userId.
    if (codeType == changePassword && (!request.userId || *request.userId != userId))
        return ServiceReply::failure(ServiceStatus::loginRequired, "请先登录");
    // The code is matched against the one held for this user, purpose and channel.
    if (!context.sessions.codes().redeem({ userId, *codeType, *channel, "" }, request.parameter("checkCode")))
        return ServiceReply::failure(statusWrongCode, "验证码错误或已过期");
    // A passed check grants the allowance that updatePassword takes, so checkCode must succeed
    // before updatePassword can.
    context.sessions.accountChecks().allowNewPassword(userId);
    return ServiceReply::success(JSON::null(), "验证成功");
}

ServiceReply updatePassword(const ApiRequest& request, ServiceContext& context)
{
    const std::string userId = request.parameter("userId");
    if (!context.sessions.user(userId))
        return ServiceReply::failure(ServiceStatus::notFound, "用户不存在");
    // The new password is checked first and its refusal returned as it stands.
    auto read = readNewPassword(request, context);
    if (read.refusal)
        return *read.refusal;
    // The allowance is taken only after the password passed its checks, so a rejected password
    // does not use up the verified step.
    if (!context.sessions.accountChecks().takeNewPasswordAllowance(userId))
        return ServiceReply::failure(statusNotVerified, "请先完成身份验证");
    context.sessions.user(userId)->password = std::move(*read.password);
    // A fresh token is issued for the user after the change; an empty token is answered as a
    // failure.
    const std::string token = context.sessions.issueToken(userId);
    if (token.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "修改失败，请稍后再试");
    return ServiceReply::success(JSON::object({ { "token", token } }), "密码修改成功");
}

ServiceReply openFingerprintPayment(const ApiRequest& request, ServiceContext& context)
{
    DemoUser* user = context.sessions.user(*request.userId);
    const auto channel = integerParameter(request, "checkType");
    // A missing user and a channel other than SMS or WeChat both get the same refusal.
    if (!user || (channel != smsChannel && channel != weChatChannel))
        return ServiceReply::failure(ServiceStatus::missingParameter, "验证方式错误");
    // The same code check as checkCode, under the fingerprint-on purpose and read from the "code"
    // parameter.
    if (!context.sessions.codes().redeem({ user->userId, fingerprintOn, *channel, "" }, request.parameter("code")))
        return ServiceReply::failure(statusWrongCode, "验证码错误或已过期");
    user->fingerprintPayment = true;
    return ServiceReply::success(JSON::null(), "指纹支付已开启");
}

ServiceReply closeFingerprintPayment(const ApiRequest& request, ServiceContext& context)
{
    // Closing needs no code and answers success even when no user record is found.
    if (DemoUser* user = context.sessions.user(*request.userId))
        user->fingerprintPayment = false;
    return ServiceReply::success(JSON::null(), "指纹支付已关闭");
}

} // namespace

// The three guest routes form the recovery chain checkAccount, checkCode, updatePassword; the
// fingerprint switch needs a signed-in user.
void addPasswordHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/User/findPswCheck", Access::guest, checkAccount);
    table.add("/api/User/findPswCheckCode", Access::guest, checkCode);
    table.add("/api/User/findPswUpdatePsw", Access::guest, updatePassword);
    table.add("/api/UserCenter/OpenFingerprintValidate", Access::user, openFingerprintPayment);
    table.add("/api/UserCenter/CloseFingerprintValidate", Access::user, closeFingerprintPayment);
}
