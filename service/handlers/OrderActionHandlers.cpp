// Controller /api/Order, what the order lists' buttons ask: confirming receipt (the seller is paid),
// reporting goods not received, praising the trade, buying a guarantee trade's goods again, and
// when a delayed payout reaches the seller. Each acts only on an order of the user, on its side of
// the trade, in the state the action belongs to.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/OrderDetails.h"
#include "service/OrderPayment.h"
#include "service/handlers/GoodsCatalog.h"
#include "service/handlers/RequestedOrder.h"

namespace {

// A refused re-buy whose goods are still listed: the app opens their order form instead.
constexpr int orderAgainOnTheForm = 1;

// The goods order named by "orderNo", when it is the user's on that side.
RequestedOrder goodsOrderOf(const ApiRequest& request, ServiceContext& context, OrderSide side)
{
    return requestedOrder(request, context, side, [](const JSON& order) { return order["type"].stringValue() == OrderBook::goodsOrder; });
}

ServiceReply notNow(const std::string& message)
{
    return ServiceReply::failure(ServiceStatus::orderStateChanged, message);
}

// The buyer confirms the goods arrived: the order is completed and its price goes to the seller.
// The order list sends an empty "checkCode"; the order chat page sends the order number alone.
ServiceReply receiveCompleted(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::buyer);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderBook::listStatus(order) != "11")
        return notNow("订单当前状态不能确认收货");
    order.set("progress", "2");
    OrderDetails::recordStepTime(order, OrderDetails::completedTimeKey);
    order.set("unreadMessages", false);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    if (DemoUser* seller = context.sessions.user(order["sellerId"].stringValue())) {
        const Decimal price = OrderPayment::priceOf(order);
        seller->money = seller->money.adding(price).value_or(seller->money);
        seller->totalMoney = seller->totalMoney.adding(price).value_or(seller->totalMoney);
        context.sessions.funds().addSettled(seller->userId, "3", "出售商品", "交易成功", true, price, order["orderNo"].stringValue());
    }
    return ServiceReply::success(JSON::null(), "确认收货成功");
}

// The buyer says the goods did not arrive: customer service takes the order over.
ServiceReply receiveFailed(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::buyer);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderBook::listStatus(order) != "11" || order["notReceived"].boolValue())
        return notNow("订单当前状态不能申请");
    order.set("notReceived", true);
    OrderDetails::recordStepTime(order, OrderDetails::notReceivedTimeKey);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "已转客服处理");
}

// Either side praises a completed trade of any kind (a phone or card order has only its buyer), once,
// unless it complained about it.
ServiceReply praise(const ApiRequest& request, ServiceContext& context)
{
    auto found = requestedTrade(request, context);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    const bool buyer = order["userId"].stringValue() == request.userId.value_or("");
    const char* key = buyer ? "buyerPraised" : "sellerPraised";
    const char* complained = buyer ? "buyerComplained" : "sellerComplained";
    if (!OrderBook::isCompleted(order) || order[key].boolValue() || order[complained].boolValue())
        return notNow("该订单不能评价");
    order.set(key, true);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "评价成功");
}

// Buying a bought guarantee trade's goods again: a retail offer answers with its configuration;
// goods still listed are ordered again on their order form (status 1); others are gone.
ServiceReply reBuy(const ApiRequest& request, ServiceContext& context)
{
    const std::string commodityNo = request.parameter("commodityNo");
    if (commodityNo.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "缺少商品编号");
    const std::string userId = request.userId.value_or("");
    const auto bought = OrderBook::ordersWhere(context.sessions, [&](const JSON& order) {
        return order["userId"].stringValue() == userId && order["commodityNo"].stringValue() == commodityNo;
    });
    if (bought.empty())
        return ServiceReply::failure(ServiceStatus::notFound, "订单不存在");
    const JSON retail = bought.front()["retailConfig"];
    if (retail.isObject())
        return ServiceReply::success(JSON::object({ { "configId", retail["configId"].stringValue() },
            { "minNumber", retail["minNumber"].stringValue() }, { "scale", retail["scale"].stringValue() } }));
    if (GoodsCatalog(context.data.file("games"), context.data.file("goods")).listing(commodityNo))
        return ServiceReply::failure(orderAgainOnTheForm, "请重新下单");
    return ServiceReply::failure(ServiceStatus::notFound, "商品已下架");
}

// When a delayed payout of a sold order reaches the seller, and where.
ServiceReply delayedPayout(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::seller);
    if (!found.order)
        return *found.refusal;
    const JSON& order = *found.order;
    if (!OrderBook::awaitsDelayedPayout(order))
        return notNow("该订单没有延时转款");
    return ServiceReply::success(
        JSON::object({ { "paytime", order["payoutTime"].stringValue() }, { "accountType", "余额账户" } }));
}

} // namespace

void addOrderActionHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/ReceiveCompleted", Access::user, receiveCompleted);
    table.add("/api/Order/ReceiveFailed", Access::user, receiveFailed);
    table.add("/api/Order/saveEvaluatePraise", Access::user, praise);
    table.add("/api/Order/reBuy", Access::user, reBuy);
    table.add("/api/Order/delayOrderInfo", Access::user, delayedPayout);
}
