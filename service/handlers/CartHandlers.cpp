// The cart's endpoints: the goods of one server in the user's cart, split into those that can be
// bought and those that can no longer be, their removal, and the check-out of several goods that
// the order form of several goods then lists. Changing a count is UpdateCommNumber
// (ProductDetailHandlers).
#include "service/handlers/Handlers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Decimal.h"
#include "service/OrderBook.h"
#include "service/OrderPayment.h"

#include "service/HandlerTable.h"
#include "service/RequestChecks.h"
#include "service/handlers/GoodsCatalog.h"
#include "service/handlers/ProductRecords.h"

namespace {

constexpr const char* currencyTypeId = "1";

GoodsCatalog goodsCatalog(const ServiceContext& context)
{
    return GoodsCatalog(context.data.file("games"), context.data.file("goods"));
}

// "A|B|" → {"A", "B"}: the app joins numbers with "|", and ends a clearing list with one.
std::vector<std::string> numberList(const std::string& joined)
{
    std::vector<std::string> numbers;
    std::string::size_type start = 0;
    while (start <= joined.size()) {
        const auto end = joined.find('|', start);
        const std::string number = joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!number.empty())
            numbers.push_back(number);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return numbers;
}

// A cart entry as the app reads it; the scale only for game currency.
JSON cartEntry(const GoodsCatalog::Listing& listing, int choiceNumber, const std::string& status)
{
    const std::string scale = listing.row["scale"].stringValue();
    const bool isCurrency = listing.type["id"].stringValue() == currencyTypeId;
    return JSON::object({
        { "commodityNo", listing.row["commodityNo"] },
        { "title", listing.row["title"] },
        { "proportion", isCurrency ? scale.substr(0, scale.find('\n')) : "" },
        { "statusInfo", status },
        { "choicenumber", choiceNumber },
        { "price", listing.row["price"] },
        { "number", listing.row["stock"].intValue() },
    });
}

ServiceReply missingServer()
{
    return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: serverid");
}

ServiceReply userCartInfo(const ApiRequest& request, ServiceContext& context)
{
    const std::string serverId = request.parameter("serverid");
    if (serverId.empty())
        return missingServer();
    const GoodsCatalog catalog = goodsCatalog(context);
    const auto place = catalog.serverPlace(serverId);
    if (!place)
        return ServiceReply::failure(ServiceStatus::notFound, "区服不存在");
    JSON buyable = JSON::array();
    JSON unbuyable = JSON::array();
    for (const auto& held : context.sessions.carts().entries(*request.userId, serverId)) {
        const auto listing = catalog.listing(held.commodityNo);
        if (!listing)
            continue;
        const std::string status = buyingStatus(catalog, *listing);
        (status.empty() ? buyable : unbuyable).append(cartEntry(*listing, held.choiceNumber, status));
    }
    const std::string title = place->game["name"].stringValue() + "/" + place->area["name"].stringValue() + "/"
        + place->server["name"].stringValue();
    return ServiceReply::success(JSON::object({
        { "serverlist", JSON::array({ JSON::object({ { "id", serverId }, { "title", title } }) }) },
        { "canbuydata", buyable },
        { "notbuydata", unbuyable },
    }));
}

ServiceReply removeCartItems(const ApiRequest& request, ServiceContext& context)
{
    const std::string serverId = request.parameter("serverid");
    if (serverId.empty())
        return missingServer();
    const auto numbers = numberList(request.parameter("commoditiesnos"));
    if (numbers.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "请选择商品");
    context.sessions.carts().remove(*request.userId, serverId, numbers);
    return ServiceReply::success(JSON::null(), "删除成功");
}

// Hands goods of the cart to the order form of several goods: each must be in the cart for the
// server and still for sale.
ServiceReply toCheckOut(const ApiRequest& request, ServiceContext& context)
{
    const std::string serverId = request.parameter("serverid");
    if (serverId.empty())
        return missingServer();
    const auto numbers = numberList(request.parameter("commoditiesnos"));
    if (numbers.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "请选择商品");
    const GoodsCatalog catalog = goodsCatalog(context);
    const auto held = context.sessions.carts().entries(*request.userId, serverId);
    for (const std::string& number : numbers) {
        const bool inCart = std::any_of(held.begin(), held.end(), [&](const auto& entry) { return entry.commodityNo == number; });
        const auto listing = catalog.listing(number);
        if (!inCart || !listing || !buyingStatus(catalog, *listing).empty())
            return ServiceReply::failure(ServiceStatus::cartChanged, "购物车商品已变动，请刷新后重试");
    }
    context.sessions.carts().checkOut(*request.userId, serverId, numbers);
    return ServiceReply::success(JSON::null(), "结算成功");
}

// The goods of a server the user checked out, with their listings and counts; none when one of
// them is no longer in the cart or for sale.
struct CheckedOutGoods {
    std::vector<GoodsCatalog::Listing> listings;
    std::vector<int> counts;
    Decimal total;
    int count = 0;
};

std::optional<CheckedOutGoods> checkedOutGoods(const ApiRequest& request, const ServiceContext& context,
    const GoodsCatalog& catalog, const std::string& serverId)
{
    const auto& carts = context.sessions.carts();
    const auto held = carts.entries(*request.userId, serverId);
    CheckedOutGoods goods;
    for (const std::string& number : carts.checkedOut(*request.userId, serverId)) {
        const auto entry = std::find_if(held.begin(), held.end(), [&](const auto& candidate) { return candidate.commodityNo == number; });
        const auto listing = catalog.listing(number);
        const auto price = listing ? Decimal::parse(listing->row["price"].stringValue()) : std::nullopt;
        const auto subtotal = price && entry != held.end() ? price->multipliedBy(entry->choiceNumber) : std::nullopt;
        const auto total = subtotal ? goods.total.adding(*subtotal) : std::nullopt;
        if (!total || !buyingStatus(catalog, *listing).empty())
            return std::nullopt;
        goods.listings.push_back(*listing);
        goods.counts.push_back(entry->choiceNumber);
        goods.total = *total;
        goods.count += entry->choiceNumber;
    }
    if (goods.listings.empty())
        return std::nullopt;
    return goods;
}

// The order form of several goods: the goods the user checked out for the server "ID".
ServiceReply cartOrderForm(const ApiRequest& request, ServiceContext& context)
{
    const std::string serverId = request.parameter("ID");
    const GoodsCatalog catalog = goodsCatalog(context);
    const auto place = catalog.serverPlace(serverId);
    const auto goods = place ? checkedOutGoods(request, context, catalog, serverId) : std::nullopt;
    PageTemplates::Values values { { "title", "填写订单信息" } };
    if (goods) {
        std::string lines;
        for (std::size_t index = 0; index < goods->listings.size(); ++index)
            lines += goods->listings[index].row["title"].stringValue() + " ×" + std::to_string(goods->counts[index]) + "\n";
        values.insert({ { "server", place->server["name"].stringValue() }, { "goods", lines },
            { "count", std::to_string(goods->count) }, { "total", goods->total.formatted(2) } });
    } else {
        values.insert({ { "count", "0" }, { "total", "0.00" }, { "status", "没有待结算的商品，请返回购物车重新结算" } });
    }
    auto html = context.pages.render("cart-order", values);
    return html ? ServiceReply::html(std::move(*html)) : ServiceReply::html("<!DOCTYPE html><title>页面缺失</title>", 404);
}

// Places one order for the checked-out goods of the server "ID" and takes them out of the cart.
ServiceReply submitCartOrder(const ApiRequest& request, ServiceContext& context)
{
    const std::string serverId = request.parameter("ID");
    const GoodsCatalog catalog = goodsCatalog(context);
    const auto place = catalog.serverPlace(serverId);
    const auto goods = place ? checkedOutGoods(request, context, catalog, serverId) : std::nullopt;
    if (!goods)
        return ServiceReply::failure(ServiceStatus::cartChanged, "购物车商品已变动，请刷新后重试");
    const auto role = receivingRole(request);
    if (!role)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请填写收货角色名");
    JSON numbers = JSON::array();
    std::vector<std::string> ordered;
    for (const auto& listing : goods->listings) {
        numbers.append(listing.row["commodityNo"]);
        ordered.push_back(listing.row["commodityNo"].stringValue());
    }
    JSON order = JSON::object({ { "commodityNo", ordered.front() }, { "commodityNos", numbers },
        { "title", goods->listings.front().row["title"].stringValue() + " 等" + std::to_string(ordered.size()) + "件商品" },
        { "quantity", goods->count }, { "orderPrice", goods->total.formatted(2) },
        { "gameId", place->game["id"].stringValue() }, { "businessType", "1" },
        { "roleName", *role }, { "type", "1" }, { "status", OrderPayment::awaitingPayment } });
    // The goods share their server (one check-out per server); the lists and the detail show the
    // order as the first good's: its game, region, type and trade, placed now.
    OrderBook::describeGoods(order, goods->listings.front());
    const std::string orderNo = context.sessions.addOrder(*request.userId, std::move(order));
    context.sessions.carts().remove(*request.userId, serverId, ordered);
    return ServiceReply::success(
        JSON::object({ { "orderNo", orderNo }, { "payURL", "/newpay.aspx?id=" + orderNo + "&order=1" } }), "下单成功");
}

} // namespace

void addCartHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/GetUserCartInfo", Access::user, userCartInfo);
    table.add("/api/Order/RemoveCartItems", Access::user, removeCartItems);
    table.add("/api/Order/ToCheckOut", Access::user, toCheckOut);
    table.addPage("/app/newCreateMultipleOrders.aspx", Access::user, cartOrderForm);
    table.add("/app/submitCartOrder", Access::user, submitCartOrder);
}
