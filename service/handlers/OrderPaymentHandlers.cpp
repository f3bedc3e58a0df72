// Controller /api/Order, paying an order: the cashier's data, payment from the balance and points
// after a check, the outside payment of the rest and the order's status after a payment.
//
// An outside payment is settled only when the payment service reports it paid to the one-time
// address its order string or services text names (PaymentNoticeHandlers); the status request
// after a payment only reads the order.
#include "service/handlers/Handlers.h"

#include <optional>
#include <string>

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/OrderDetails.h"
#include "service/OrderPayment.h"
#include "service/ServiceLog.h"

namespace {

constexpr int alipayChannel = 13;
constexpr int weChatChannel = 14;
constexpr int paymentCodeType = 54;
constexpr const char* pointsOnlyMessage = "该订单仅支持K钻支付";

struct OwnOrder {
    std::optional<JSON> order;
    std::optional<ServiceReply> refusal;
};

// The order the request names, when it is the caller's.
OwnOrder ownOrder(const ApiRequest& request, const ServiceContext& context)
{
    const std::string orderNo = request.parameter("orderNo");
    if (orderNo.empty())
        return { std::nullopt, ServiceReply::failure(ServiceStatus::missingParameter, "缺少订单编号") };
    auto order = context.sessions.order(orderNo);
    if (!order || (*order)["userId"].stringValue() != request.userId.value_or(""))
        return { std::nullopt, ServiceReply::failure(ServiceStatus::notFound, "订单不存在") };
    return { order, std::nullopt };
}

// A Boolean flag as the app sends it, "1" or "0"; none for anything else.
std::optional<bool> flag(const ApiRequest& request, std::string_view name)
{
    const std::string value = request.parameter(name);
    if (value == "1")
        return true;
    if (value == "0")
        return false;
    return std::nullopt;
}

ServiceReply payInfo(const ApiRequest& request, ServiceContext& context)
{
    auto found = ownOrder(request, context);
    if (found.refusal)
        return *found.refusal;
    if (OrderPayment::isPaid(*found.order))
        return ServiceReply::failure(ServiceStatus::orderPaid, "订单已支付");
    const std::string isMall = request.parameter("isMall");
    if (isMall != "0" && isMall != "1")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: isMall");
    return ServiceReply::success(OrderPayment::payInfo(*found.order, *context.sessions.user(*request.userId)));
}

// The check a balance payment names: the fingerprint of a user who pays with it, a code sent for
// the order on the mode's channel, or the check the order has passed already.
std::optional<ServiceReply> refusedCheck(const ApiRequest& request, ServiceContext& context, const JSON& order)
{
    const std::string mode = request.parameter("vMode");
    const DemoUser& user = *context.sessions.user(*request.userId);
    if (mode == "8")
        return user.fingerprintPayment ? std::nullopt
                                       : std::optional(ServiceReply::failure(ServiceStatus::notVerified, "未开启指纹支付"));
    if (mode != "2" && mode != "3")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: vMode");
    if (order["verified"].boolValue())
        return std::nullopt;
    const VerificationCodes::Purpose purpose { user.userId, paymentCodeType, mode == "2" ? 1 : 2, order["orderNo"].stringValue() };
    if (!context.sessions.codes().redeem(purpose, request.parameter("payCode")))
        return ServiceReply::failure(ServiceStatus::wrongCode, "验证码错误或已失效");
    return std::nullopt;
}

ServiceReply payFromFunds(const ApiRequest& request, ServiceContext& context)
{
    auto found = ownOrder(request, context);
    if (found.refusal)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderPayment::isPaid(order))
        return ServiceReply::failure(ServiceStatus::orderPaid, "订单已支付");
    const auto useBalance = flag(request, "useBalance");
    const auto useKzuan = flag(request, "useKzuan");
    if (!useBalance || !useKzuan)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: useBalance/useKzuan");
    const bool pointsOnly = order["isOnlyZuan"].boolValue();
    if (pointsOnly && (*useBalance || !*useKzuan))
        return ServiceReply::failure(ServiceStatus::missingParameter, pointsOnlyMessage);
    if (auto refusal = refusedCheck(request, context, order))
        return *refusal;
    order.set("verified", true);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);

    const DemoUser& user = *context.sessions.user(*request.userId);
    const auto funds = OrderPayment::fundsFor(order, user, *useBalance, *useKzuan);
    if (pointsOnly && !OrderPayment::restAfter(order, funds).isZero())
        return ServiceReply::failure(ServiceStatus::orderUnpaid, "K钻不足");
    if (!OrderPayment::restAfter(order, funds).isZero())
        return ServiceReply::failure(ServiceStatus::checkPassedOrderUnpaid, "验证通过,请支付剩余金额");
    if (!OrderPayment::settle(context.sessions, order, funds, "balance"))
        return ServiceReply::failure(ServiceStatus::orderUnpaid, "余额不足");
    ServiceLog::line("订单 " + order["orderNo"].stringValue() + " 已用余额 " + funds.money.formatted(2) + " 元和 "
        + std::to_string(funds.points) + " K钻支付");
    return ServiceReply::success(JSON::null(), "支付成功");
}

ServiceReply payOutside(const ApiRequest& request, ServiceContext& context)
{
    auto found = ownOrder(request, context);
    if (found.refusal)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderPayment::isPaid(order))
        return ServiceReply::failure(ServiceStatus::orderPaid, "订单已支付");
    if (order["isOnlyZuan"].boolValue())
        return ServiceReply::failure(ServiceStatus::missingParameter, pointsOnlyMessage);
    const std::string payType = request.parameter("payType");
    const int channel = payType == "13" ? alipayChannel : payType == "14" ? weChatChannel : 0;
    if (channel == 0)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: payType");
    const auto useBalance = flag(request, "useBalance");
    const auto useKzuan = flag(request, "useKzuan");
    if (!useBalance || !useKzuan)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: useBalance/useKzuan");
    if ((*useBalance || *useKzuan) && !order["verified"].boolValue())
        return ServiceReply::failure(ServiceStatus::notVerified, "使用余额或K钻需先完成验证");
    const DemoUser& user = *context.sessions.user(*request.userId);
    const auto funds = OrderPayment::fundsFor(order, user, *useBalance, *useKzuan);
    const Decimal rest = OrderPayment::restAfter(order, funds);
    if (rest.isZero())
        return ServiceReply::failure(ServiceStatus::missingParameter, "余额和K钻已足够支付,无需第三方支付");

    // A new payment of the order replaces one the user left unfinished: only its ticket settles.
    const std::string orderNo = order["orderNo"].stringValue();
    const std::string outTradeNo = orderNo + "-" + OrderPayment::randomHex(4);
    const std::string ticket = OrderPayment::randomHex(16);
    order.set("partnerTrade", JSON::object({ { "money", funds.money.formatted(2) }, { "points", funds.points },
                                  { "rest", rest.formatted(2) }, { "channel", payType }, { "outTradeNo", outTradeNo },
                                  { "ticket", ticket } }));
    context.sessions.updateOrder(orderNo, order);
    const std::string notifyURL = context.baseURL + "/pay/notify?ticket=" + ticket;
    const std::string subject = order["title"].stringValue();
    if (channel == alipayChannel)
        return ServiceReply::success(JSON::object({ { "tradeNo",
            OrderPayment::alipayOrderString(context.config.clientId(), subject, rest, outTradeNo, notifyURL) } }));
    return ServiceReply::success(JSON::object({ { "token", OrderPayment::randomHex(16) },
        { "services", OrderPayment::weChatServices(subject, rest, outTradeNo, notifyURL) } }));
}

// Where the payment result goes on to for a paid order, by its kind: a card or phone order to its
// own detail when the result was opened for that kind, else to the order centre (the order lists
// pay every kind as goods); a cart order of several goods to the order centre; a video membership,
// a game account and other goods to their details (through "gameId" and "businessType"), but an
// order traded in the order chat (its rows open the chat) to the chat.
int redirectOf(const JSON& order, const std::string& orderType)
{
    constexpr int chat = -1;
    constexpr int orderCentre = 1;
    constexpr int detail = 2;
    const std::string kind = order["type"].stringValue();
    if (kind == OrderBook::cardOrder || kind == OrderBook::phoneOrder)
        return orderType == kind ? detail : orderCentre;
    if (order["commodityNos"].count() > 1)
        return orderCentre;
    const bool detailScreen = order["gameId"].stringValue() == OrderDetails::videoGameId
        || order["businessType"].stringValue() == "5";
    if (!detailScreen && order["ifGotoDetail"].exists() && order["ifGotoDetail"].intValue() == 0)
        return chat;
    return detail;
}

// The order's state after a payment; it only reads: an outside payment is paid once reported.
ServiceReply orderStatus(const ApiRequest& request, ServiceContext& context)
{
    auto found = ownOrder(request, context);
    if (found.refusal)
        return *found.refusal;
    const JSON& order = *found.order;
    if (!OrderPayment::isPaid(order))
        return ServiceReply::failure(ServiceStatus::orderUnpaid, "订单尚未支付");
    return ServiceReply::success(JSON::object({ { "redirectType", redirectOf(order, request.parameter("orderType")) },
                                     { "orderNo", order["orderNo"].stringValue() },
                                     { "gameId", order["gameId"].stringValue() },
                                     { "businessType", order["businessType"].stringValue() }, { "status", OrderPayment::paid } }),
        "订单已支付");
}

} // namespace

void addOrderPaymentHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/getPayOrderInfo", Access::user, payInfo);
    table.add("/api/Order/payOrderBalance", Access::user, payFromFunds);
    table.add("/api/Order/payOrderPartner", Access::user, payOutside);
    table.add("/api/Order/getOrderStatus", Access::user, orderStatus);
}
