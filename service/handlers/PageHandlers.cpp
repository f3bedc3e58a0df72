// The web pages the app opens in its in-app web page (order forms, publishing) and the order
// form's post (the listing form's is with the listings).
#include "service/handlers/Handlers.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "service/HandlerTable.h"
#include "service/RequestChecks.h"
#include "service/OrderBook.h"
#include "service/OrderPayment.h"
#include "service/handlers/GoodsCatalog.h"
#include "service/handlers/PageReply.h"

namespace {

constexpr int largestQuantity = 999;

std::string firstNonEmpty(const ApiRequest& request, std::initializer_list<const char*> names, std::string fallback)
{
    for (const char* name : names) {
        if (std::string value = request.parameter(name); !value.empty())
            return value;
    }
    return fallback;
}

HandlerTable::Handler orderForm(std::string title)
{
    return [title = std::move(title)](const ApiRequest& request, ServiceContext& context) {
        return pageReply(context, "order",
            { { "title", title }, { "goodsId", request.parameter("ID") },
                { "quantity", firstNonEmpty(request, { "num", "c" }, "1") } });
    };
}

// The publish page and the pages that change a listing (its number in "ID"): they start from the
// listing's numbers, a new listing from one piece of 100 for 9.50.
HandlerTable::Handler publishForm(std::string title)
{
    return [title = std::move(title)](const ApiRequest& request, ServiceContext& context) {
        const std::string number = request.parameter("ID");
        const auto listing = context.sessions.listings().listing(number);
        const bool own = listing && (*listing)["userId"].stringValue() == request.userId.value_or("");
        if (!number.empty() && !own)
            return pageReply(context, "notice", { { "title", title }, { "message", "商品不存在" } });
        // A new listing's game is shown by name: "gm" only carries its id, "srv" its server.
        const auto place = own ? std::nullopt
                               : GoodsCatalog(context.data.file("games"), context.data.file("goods")).serverPlace(request.parameter("srv"));
        const bool placed = place && place->game["id"].stringValue() == request.parameter("gm");
        const std::string gameName = own ? (*listing)["gameName"].stringValue() : placed ? place->game["name"].stringValue() : "";
        return pageReply(context, "publish",
            { { "title", title }, { "goodsId", number }, { "game", gameName },
                { "count", own ? (*listing)["number"].stringValue() : "1" },
                { "perPiece", own ? (*listing)["perPiece"].stringValue() : "100" },
                { "price", own ? (*listing)["price"].stringValue() : "9.50" } });
    };
}

HandlerTable::Handler notice(std::string title, std::string message)
{
    return [title = std::move(title), message = std::move(message)](const ApiRequest&, ServiceContext& context) {
        return pageReply(context, "notice", { { "title", title }, { "message", message } });
    };
}

std::optional<int> quantity(const std::string& text)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    int value = std::stoi(text);
    if (value < 1 || value > largestQuantity)
        return std::nullopt;
    return value;
}

ServiceReply submitOrder(const ApiRequest& request, ServiceContext& context)
{
    std::string goodsId = request.parameter("ID");
    if (goodsId.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "缺少商品编号");
    auto count = quantity(request.parameter("quantity"));
    if (!count)
        return ServiceReply::failure(ServiceStatus::missingParameter, "购买数量应为1-999");
    const auto listing = GoodsCatalog(context.data.file("games"), context.data.file("goods")).listing(goodsId);
    if (!listing)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    const auto unitPrice = Decimal::parse(listing->row["price"].stringValue());
    const auto price = unitPrice ? unitPrice->multipliedBy(*count) : std::nullopt;
    if (!price)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    // Game accounts are traded as their own kind of business (the order's progress screen); other
    // goods are handed to a role in the game, which the buyer must name.
    const bool isAccount = listing->type["id"].stringValue() == "-6";
    const auto role = receivingRole(request);
    if (!isAccount && !role)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请填写收货角色名");
    // Goods sold for points alone cost no yuan: the order asks for their points.
    const bool pointsOnly = listing->row["isOnlyZuan"].boolValue();
    JSON order = JSON::object({ { "commodityNo", goodsId }, { "title", listing->row["title"].stringValue() },
        { "quantity", *count }, { "orderPrice", (pointsOnly ? Decimal() : *price).formatted(2) },
        { "gameId", listing->place.game["id"].stringValue() }, { "businessType", isAccount ? "5" : "1" },
        { "roleName", role.value_or("") }, { "type", "1" }, { "isOnlyZuan", pointsOnly },
        { "status", OrderPayment::awaitingPayment } });
    if (pointsOnly)
        order.set("kzuanPrice", OrderPayment::pointsFor(*unitPrice) * *count);
    // What the order lists show of it.
    OrderBook::describeGoods(order, *listing);
    std::string orderNo = context.sessions.addOrder(*request.userId, std::move(order));
    // Goods bought from the cart (the one-item order form) leave it, as a cart check-out does.
    context.sessions.carts().remove(*request.userId, listing->place.server["id"].stringValue(), { goodsId });
    // The app takes the order from this navigation to its cashier; "order" is the order type.
    return ServiceReply::success(
        JSON::object({ { "orderNo", orderNo }, { "payURL", "/newpay.aspx?id=" + orderNo + "&order=1" } }), "下单成功");
}

} // namespace

void addPageHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.addPage("/app/newCreateSingleOrder.aspx", Access::user, orderForm("填写订单信息"));
    table.addPage("/app/newCreateAccountOrder.aspx", Access::user, orderForm("填写订单信息"));
    table.addPage("/app/createRetailMallOrder.aspx", Access::user, orderForm("填写订单信息"));
    table.addPage("/app/newPublish.aspx", Access::user, publishForm("发布商品"));
    table.addPage("/app/newGaPublish.aspx", Access::user, publishForm("发布游戏账号"));
    table.addPage("/app/modifyCommodity.aspx", Access::user, publishForm("修改商品"));
    // Addresses the app takes over itself; a browser that follows them sees a short notice.
    table.addPage("/newpay.aspx", Access::open, notice("收银台", "请在App内完成支付"));
    table.addPage("/login", Access::open, notice("登录", "请在App内登录"));
    // The user agreement of the static-page host, linking to the help host.
    table.addPage("/protocol/userProtocol.htm", Access::open, [](const ApiRequest&, ServiceContext& context) {
        return pageReply(context, "agreement", { { "helpBase", context.helpBaseURL } });
    });
    table.addPage("/app/appMsgTip", Access::open, notice("提示", "请在App内查看"));

    table.add("/app/submitOrder", Access::user, submitOrder);
}
