// Controller /api/User, the registration side: whether an image code is needed, registration (by
// phone, or binding a QQ or WeChat account) and the partner login.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/WeChatGrants.h"
#include "service/handlers/AccountRules.h"

namespace {

using namespace AccountRules;

// A device that asked for several registration codes types an image code with each further one.
ServiceReply needCodeForRegistration(const ApiRequest& request, ServiceContext& context)
{
    return imageCodeNeed(request, context, context.sessions.signInLimits().registrationNeedsImageCode(request.parameter("deviceId")));
}

bool isPartnerType(std::string_view type)
{
    return type == "qq" || type == "wx";
}

// A QQ or WeChat identity as the sign-up sends it; a refusal when the demo cannot vouch for it (a
// WeChat access token must be one its WeChat host issued for that open id) or it is bound already.
std::optional<ServiceReply> partnerIdentityProblem(const ApiRequest& request, ServiceContext& context)
{
    const std::string type = request.parameter("loginType");
    const std::string openId = request.parameter("loginThirdId");
    const std::string accessToken = request.parameter("accessToken");
    if (!isPartnerType(type) || openId.empty() || accessToken.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "第三方账号信息不完整");
    if (type == "wx" && !context.sessions.weChatGrants().tokenBelongsTo(accessToken, openId))
        return ServiceReply::failure(ServiceStatus::missingParameter, "微信授权已失效，请重新登录");
    if (context.sessions.partnerUser(type, openId))
        return ServiceReply::failure(statusAlreadyRegistered, "该账号已绑定，请直接登录");
    return std::nullopt;
}

ServiceReply registerUser(const ApiRequest& request, ServiceContext& context)
{
    const std::string phone = request.parameter("phone");
    if (!isMobileNumber(phone))
        return ServiceReply::failure(ServiceStatus::missingParameter, "手机号格式不正确");
    if (context.sessions.signInLimits().isRefused(phone))
        return ServiceReply::failure(statusAskCustomerService, "该手机号暂时无法注册，请联系客服");
    if (context.sessions.userWithMobile(phone))
        return ServiceReply::failure(statusAlreadyRegistered, "该手机号已注册，请直接登录");
    const bool partner = request.hasParameter("loginType");
    DemoUser user;
    user.userId = phone;
    user.mobile = phone;
    if (partner) {
        if (auto problem = partnerIdentityProblem(request, context))
            return *problem;
    } else {
        auto read = readNewPassword(request, context);
        if (read.refusal)
            return *read.refusal;
        user.password = std::move(*read.password);
    }
    if (!context.sessions.codes().redeem({ phone, registration, smsChannel, "" }, request.parameter("phoneCode")))
        return ServiceReply::failure(statusWrongCode, "验证码错误或已过期");
    if (!partner) {
        context.sessions.addUser(std::move(user));
        return ServiceReply::success(JSON::null(), "注册成功");
    }
    // A partner account signs in through its partner until it sets a password by recovery.
    const std::string type = request.parameter("loginType");
    const std::string openId = request.parameter("loginThirdId");
    if (type == "wx")
        user.weChatNick = WeChatGrants::nicknameFor(openId);
    context.sessions.addUser(std::move(user));
    context.sessions.bindPartner(type, openId, phone);
    const std::string token = context.sessions.issueToken(phone);
    if (token.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "注册失败，请稍后再试");
    return ServiceReply::success(JSON::object({ { "token", token } }), "注册成功");
}

ServiceReply partnerLogin(const ApiRequest& request, ServiceContext& context)
{
    const std::string type = request.parameter("loginType");
    const std::string openId = request.parameter("loginThirdId");
    if (!isPartnerType(type) || openId.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "第三方账号信息不完整");
    const auto userId = context.sessions.partnerUser(type, openId);
    if (!userId)
        return ServiceReply::success(JSON::object({ { "status", 0 }, { "token", "" } }), "请绑定手机号完成注册");
    const DemoUser* user = context.sessions.user(*userId);
    if (user && user->locked)
        return ServiceReply::failure(ServiceStatus::accountLocked, "账号已被冻结，请联系客服");
    const std::string token = context.sessions.issueToken(*userId);
    if (token.empty())
        return ServiceReply::failure(ServiceStatus::malformedRequest, "登录失败，请稍后再试");
    return ServiceReply::success(JSON::object({ { "status", 1 }, { "token", token } }), "登录成功");
}

} // namespace

void addRegistrationHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/User/isNeedCodeForReg", Access::guest, needCodeForRegistration);
    table.add("/api/User/userReg", Access::guest, registerUser);
    table.add("/api/User/partnerLogin", Access::guest, partnerLogin);
}
