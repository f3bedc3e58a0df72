// The address the payment service reports a paid outside payment to: a top-up or the rest of an
// order, each named by the one-time ticket its order string or services text carries. A report
// takes effect once; a repeated report of a payment that took effect is answered "success" again,
// so that a payment service that lost the first answer may ask again.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderPayment.h"
#include "service/ServiceLog.h"

namespace {

ServiceReply acknowledged()
{
    return ServiceReply::success(JSON::null(), "success");
}

// A paid top-up: the balance goes up once, with a fund record.
ServiceReply creditTopUp(TopUp& topUp, ServiceContext& context)
{
    if (topUp.paid)
        return acknowledged();
    DemoUser* user = context.sessions.user(topUp.userId);
    if (!user)
        return ServiceReply::failure(ServiceStatus::notFound, "用户不存在");
    topUp.paid = true;
    user->money = user->money.adding(topUp.amount).value_or(user->money);
    user->totalMoney = user->totalMoney.adding(topUp.amount).value_or(user->totalMoney);
    context.sessions.funds().addSettled(user->userId, "0", "账户充值", "充值成功", true, topUp.amount, topUp.orderNo);
    ServiceLog::line("充值 " + topUp.orderNo + " ¥" + topUp.amount.formatted(2) + " 已到账（用户 " + user->userId + "）");
    return acknowledged();
}

// A paid rest of an order: the order is paid with the funds its payment left to the balance and
// points, once.
ServiceReply settleOrder(const std::string& ticket, ServiceContext& context)
{
    const auto report = OrderPayment::settleReported(context.sessions, ticket);
    switch (report.notice) {
    case OrderPayment::Notice::unknownTicket:
        break;
    case OrderPayment::Notice::settledBefore:
        return acknowledged();
    case OrderPayment::Notice::fundsGone:
        ServiceLog::line("订单 " + report.orderNo + " 的第三方支付 ¥" + report.rest + " 已到账，但余额或K钻已不足，订单未支付");
        return ServiceReply::failure(ServiceStatus::orderUnpaid, "余额或K钻不足,订单未支付");
    case OrderPayment::Notice::settled:
        ServiceLog::line("订单 " + report.orderNo + " 的第三方支付 ¥" + report.rest + " 已到账");
        return acknowledged();
    }
    return ServiceReply::failure(ServiceStatus::notFound, "未知的支付通知");
}

ServiceReply paymentNotice(const ApiRequest& request, ServiceContext& context)
{
    const std::string ticket = request.parameter("ticket");
    TopUp* topUp = context.sessions.wallets().topUp(ticket);
    if (request.parameter("trade_status") != "TRADE_SUCCESS")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: trade_status");
    if (topUp)
        return creditTopUp(*topUp, context);
    return settleOrder(ticket, context);
}

} // namespace

void addPaymentNoticeHandlers(HandlerTable& table)
{
    table.add("/pay/notify", HandlerTable::Access::open, paymentNotice);
}
