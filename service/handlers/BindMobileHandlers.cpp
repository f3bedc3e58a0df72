// The user-centre host's phone binding page, which the app opens in the system browser (over
// HTTPS) when a step needs a bound phone or WeChat and the user has neither. The browser carries no
// session of the app, so the form asks for the account's name and password with the number; the
// number is bound at once (the demo sends no code to it) and the page tells the user to go back
// to the app, where the next code goes to the new number. An account with a phone already is
// refused: the page binds a first phone, it never replaces one.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderPayment.h"
#include "service/ServiceLog.h"
#include "service/handlers/AccountRules.h"
#include "service/handlers/PageReply.h"

namespace {

ServiceReply form(const ServiceContext& context, const ApiRequest& request, const std::string& message)
{
    return pageReply(context, "bind-mobile",
        { { "userId", request.parameter("userId") }, { "mobile", request.parameter("mobile") }, { "message", message } });
}

ServiceReply bindMobile(const ApiRequest& request, ServiceContext& context)
{
    if (request.method != "POST")
        return form(context, request, "");
    const std::string userId = request.parameter("userId");
    const std::string mobile = request.parameter("mobile");
    // Guessing passwords here is held like guessing them at the login.
    if (context.sessions.signInLimits().nameNeedsImageCode(userId))
        return form(context, request, "密码错误次数过多，请先在App内登录");
    const DemoUser* found = context.sessions.userWithPassword(userId, request.parameter("password"));
    if (!found) {
        AccountRules::countWrongPassword(context, userId);
        return form(context, request, "用户名或密码错误");
    }
    if (found->locked)
        return form(context, request, "账号已被冻结，请联系客服");
    // The password alone never replaces a bound phone: its codes are what guard the account.
    if (!found->mobile.empty())
        return form(context, request, "该账号已绑定手机 " + OrderPayment::maskedPhone(found->mobile) + "，如需更换请联系客服");
    if (!AccountRules::isMobileNumber(mobile))
        return form(context, request, "请输入正确的手机号");
    const DemoUser* owner = context.sessions.userWithMobile(mobile);
    if (owner && owner->userId != found->userId)
        return form(context, request, "该手机号已绑定其他账号");
    context.sessions.user(userId)->mobile = mobile;
    const std::string shown = OrderPayment::maskedPhone(mobile);
    ServiceLog::line("用户 " + userId + " 绑定了手机 " + shown);
    return pageReply(context, "notice",
        { { "title", "绑定成功" }, { "message", "手机号 " + shown + " 已绑定到账号 " + userId + "，请返回App继续。" } });
}

} // namespace

void addBindMobileHandlers(HandlerTable& table)
{
    // A browser's own request: no signature of the app.
    table.addPage("/BindMobile.aspx", HandlerTable::Access::open, bindMobile);
}
