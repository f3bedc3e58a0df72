// Game-account orders (/api/Order): the buyer's purchase confirmation once customer service has
// checked the account, and the account's data once it has been changed for the buyer. The order's
// record for the account-order centre is the order info's (OrderDetailHandlers).
#include "service/handlers/Handlers.h"

#include "service/AccountOrders.h"
#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/handlers/RequestedOrder.h"

namespace {

RequestedOrder boughtAccountOf(const ApiRequest& request, ServiceContext& context)
{
    return requestedOrder(request, context, OrderSide::buyer, AccountOrders::isAccountOrder);
}

// The buyer confirms the purchase of the checked account: its data is changed and handed over.
ServiceReply confirmBuy(const ApiRequest& request, ServiceContext& context)
{
    auto found = boughtAccountOf(request, context);
    if (!found.order)
        return *found.refusal;
    JSON order = *found.order;
    if (OrderBook::listStatus(order) != "1" || AccountOrders::stage(order) != AccountOrders::confirming)
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "订单当前状态不能确认购买");
    order.set("accountStage", AccountOrders::handing);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "确认购买成功");
}

ServiceReply accountData(const ApiRequest& request, ServiceContext& context)
{
    auto found = boughtAccountOf(request, context);
    if (!found.order)
        return *found.refusal;
    if (!AccountOrders::dataReady(*found.order))
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "账号资料尚未准备好");
    return ServiceReply::success(AccountOrders::accountData(*found.order, context.helpBaseURL));
}

} // namespace

void addAccountOrderHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/confirmBuy", Access::user, confirmBuy);
    table.add("/api/Order/getMessageInfo", Access::user, accountData);
    // The help page the account data links to (the help host, opened in the system browser).
    table.addPage("/help/account-safety.html", Access::open, [](const ApiRequest&, ServiceContext& context) {
        auto page = context.pages.render("notice", { { "title", "账号安全" }, { "message", "请登录游戏修改密码，并确认密保手机已换绑为您的手机。" } });
        return ServiceReply::html(page.value_or("账号安全"));
    });
}
