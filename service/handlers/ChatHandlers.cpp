// The order chat: the chat host's page for one order, which knows its user by the "tokenapp"
// cookie, and what the chat screen asks of /api/Order: the order sent into the chat, the seller's
// escrow address (and the call to it), and the seller's delivery mark.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/OrderDetails.h"
#include "service/ServiceLog.h"
#include "service/handlers/RequestedOrder.h"

namespace {

constexpr const char* sellerEnteredPath = "/escort/sellerEntered";
// The mode the app loads the page in once customer service has taken the order over.
constexpr const char* customerServiceMode = "3";

bool isGoodsOrder(const JSON& order)
{
    return order["type"].stringValue() == OrderBook::goodsOrder;
}

RequestedOrder goodsOrderOf(const ApiRequest& request, ServiceContext& context, OrderSide side)
{
    return requestedOrder(request, context, side, isGoodsOrder);
}

ServiceReply notice(const ServiceContext& context, const std::string& title, const std::string& message, unsigned status)
{
    auto page = context.pages.render("notice", { { "title", title }, { "message", message } });
    return ServiceReply::html(page.value_or(message), status);
}

// The chat page of an order of the cookie's user. Without a valid cookie the page sends the web
// view to /login, which the app answers with its login screen.
ServiceReply chatPage(const ApiRequest& request, ServiceContext& context)
{
    // The customer-service chat of the desktop chat stand-in shares the address.
    if (request.hasParameter("siteId")) {
        auto page = context.pages.render("chat", { { "role", "service" }, { "pageTitle", "在线客服" }, { "sentClass", "hidden" },
            { "serviceClass", "hidden" } });
        return ServiceReply::html(page.value_or("在线客服"));
    }
    if (request.parameter("appId") != context.config.clientId() || request.parameter("type") != "3")
        return notice(context, "出错了", "参数错误", 400);
    const auto userId = context.sessions.userForToken(request.cookie("tokenapp"));
    if (!userId) {
        auto page = context.pages.render("login-required", {});
        return ServiceReply::html(page.value_or("请登录"));
    }
    const auto order = context.sessions.order(request.parameter("orderNO"));
    const bool buyer = order && (*order)["userId"].stringValue() == *userId;
    const bool seller = order && (*order)["sellerId"].stringValue() == *userId;
    if (!order || !isGoodsOrder(*order) || !(buyer || seller))
        return notice(context, "订单聊天", "订单不存在", 404);
    const bool withService = request.parameter("im") == customerServiceMode || (*order)["notReceived"].boolValue();
    const std::string hidden = "hidden";
    auto page = context.pages.render("chat", {
        { "role", buyer ? "buyer" : "seller" },
        { "orderNo", (*order)["orderNo"].stringValue() },
        { "title", (*order)["title"].stringValue() },
        { "statusName", OrderBook::buyerRow(*order)["statusName"].stringValue() },
        { "sentClass", (*order)["orderSentToChat"].boolValue() ? "" : hidden },
        { "serviceClass", withService ? "" : hidden },
    });
    return ServiceReply::html(page.value_or("订单聊天"));
}

// Either side puts the order's card into the chat; "isReSend" says whether it is sent again.
ServiceReply sendOrderInfo(const ApiRequest& request, ServiceContext& context)
{
    const std::string again = request.parameter("isReSend");
    if (again != "true" && again != "false")
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: isReSend");
    auto found = goodsOrderOf(request, context, OrderSide::either);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    order.set("orderSentToChat", true);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "订单信息已发送");
}

// The address the seller's chat screen calls when it opens: the escrow service's, on this host,
// without a scheme (the app puts it in front and signs the address for its own hosts).
ServiceReply escrowAddress(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::seller);
    if (!found.order)
        return *found.refusal;
    std::string host = context.baseURL;
    if (const auto schemeEnd = host.find("://"); schemeEnd != std::string::npos)
        host.erase(0, schemeEnd + 3);
    return ServiceReply::success(JSON(host + sellerEnteredPath + "?orderNo=" + (*found.order)["orderNo"].stringValue()));
}

// The seller's chat screen reports that the seller entered the chat.
ServiceReply sellerEntered(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::seller);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    order.set("sellerInChat", true);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    ServiceLog::line("订单 " + order["orderNo"].stringValue() + " 的卖家已进入聊天");
    return ServiceReply::success(JSON::null());
}

// The seller marks the goods delivered: the order waits for the buyer's confirmation.
ServiceReply sellerDelivery(const ApiRequest& request, ServiceContext& context)
{
    auto found = goodsOrderOf(request, context, OrderSide::seller);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderBook::listStatus(order) != "1")
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "订单当前状态不能发货");
    order.set("progress", "11");
    OrderDetails::recordStepTime(order, OrderDetails::deliveredTimeKey);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "发货成功");
}

} // namespace

void addChatHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.addPage("/chat", Access::open, chatPage);
    table.add("/api/Order/SendOrderInfoToWebChat", Access::user, sendOrderInfo);
    table.add("/api/Order/EsUrl", Access::user, escrowAddress);
    table.add(sellerEnteredPath, Access::user, sellerEntered);
    table.add("/api/Order/EscortOrderSellerDelivery", Access::user, sellerDelivery);
}
