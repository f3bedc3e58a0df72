// The seller's listings (controller /api/UserCenter and the publish and modify pages' form): the
// listings page by page under their status tabs and the listing filter, putting them on sale,
// taking them off sale and deleting them, a listing's orders in trade, the games of the seller's
// listings for the filter, and publishing or changing a listing.
#include "service/handlers/Handlers.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "service/GameCatalog.h"
#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/RequestChecks.h"
#include "service/SellerListings.h"
#include "service/handlers/GoodsCatalog.h"

namespace {

// The server's page size of the listings (the app sends none).
constexpr int listingPageSize = 10;
// The most pieces one listing may offer.
constexpr int largestPieceCount = 100;
// The longest quantity and price texts the input panel lets through.
constexpr std::size_t longestQuantity = 10;
constexpr std::size_t longestPrice = 7;

ServiceReply refused(const std::string& message)
{
    return ServiceReply::failure(ServiceStatus::missingParameter, message);
}

// The sold orders of a listing that are still in trade (paid, not yet completed or cancelled).
std::vector<JSON> tradingOrders(const SessionStore& sessions, const JSON& listing)
{
    const std::string commodityNo = listing["commodityNo"].stringValue();
    const std::string sellerId = listing["userId"].stringValue();
    return OrderBook::ordersWhere(sessions, [&](const JSON& order) {
        const std::string status = OrderBook::listStatus(order);
        return order["type"].stringValue() == OrderBook::goodsOrder && order["commodityNo"].stringValue() == commodityNo
            && order["sellerId"].stringValue() == sellerId && (status == "1" || status == "11");
    });
}

// Whether the operation (1 put on sale, 2 take off sale, 3 delete) applies to the listing: only an
// off-sale listing goes on sale, only one on sale comes off, and one on sale or with orders in
// trade is not deleted.
bool allows(int type, const JSON& listing, bool trading)
{
    const std::string status = listing["status"].stringValue();
    switch (type) {
    case 1:
        return status == SellerListings::offSale;
    case 2:
        return status == SellerListings::onSale;
    case 3:
        return status != SellerListings::onSale && !trading;
    default:
        return false;
    }
}

// A row of the listings screen: what it shows and the buttons the listing allows.
JSON listingRow(const JSON& listing, bool trading)
{
    const std::string status = listing["status"].stringValue();
    const bool editable = status == SellerListings::onSale || status == SellerListings::offSale;
    return JSON::object({
        { "commodityNo", listing["commodityNo"].stringValue() },
        { "title", listing["title"].stringValue() },
        { "statusName", SellerListings::statusName(status) },
        { "price", listing["price"].stringValue() },
        { "gameName", listing["gameName"].stringValue() },
        { "areaName", listing["areaName"].stringValue() },
        { "serverName", listing["serverName"].stringValue() },
        { "number", listing["number"].stringValue() },
        { "images", listing["images"].stringValue() },
        { "businessType", listing["businessType"].intValue() },
        { "game", listing["gameId"].stringValue() },
        { "server", listing["serverId"].stringValue() },
        { "commodityType", listing["commodityType"].stringValue() },
        { "ifShowJiaoyi", trading },
        { "ifShowEdit", editable },
        { "ifShowEditAgain", status == SellerListings::refused ? 1 : 0 },
        { "ifShowXiajia", allows(2, listing, trading) ? 1 : 0 },
        { "ifShowShanchu", allows(3, listing, trading) },
        { "ifShowShangjia", allows(1, listing, trading) ? 1 : 0 },
    });
}

// The seller's listings of one status tab ("-1" all) under the listing filter, page by page.
ServiceReply listingList(const ApiRequest& request, ServiceContext& context)
{
    static const std::set<std::string> tabs { "-1", SellerListings::onSale, SellerListings::offSale,
        SellerListings::soldOut, SellerListings::refused };
    const std::string status = request.parameter("status");
    if (!tabs.contains(status))
        return refused("参数错误: status");
    const auto pageIndex = wholeNumber(request.parameter("pageIndex"), 1, 1'000'000);
    if (!pageIndex)
        return refused("参数错误: pageIndex");
    std::string message;
    const auto ids = idFiltersOf(request, { "gameId", "serverId", "areaId", "commodityType", "businessType" }, message);
    if (!ids)
        return refused(message);
    const std::string indemnity = request.parameter("isIndemnity");
    if (indemnity != "0" && indemnity != "1")
        return refused("参数错误: isIndemnity");
    const auto period = periodOf(request, true, message);
    if (!period)
        return refused(message);

    const std::string keyword = request.parameter("commodityNo");
    std::vector<JSON> rows;
    for (const JSON& listing : context.sessions.listings().ofSeller(request.userId.value_or(""))) {
        if (status != "-1" && listing["status"].stringValue() != status)
            continue;
        if (!keyword.empty() && listing["commodityNo"].stringValue().find(keyword) == std::string::npos)
            continue;
        if (indemnity == "1" && !listing["indemnity"].boolValue())
            continue;
        const auto added = Date::parse(listing["addTime"].stringValue(), "yyyy-MM-dd HH:mm:ss");
        if (added && !withinDays(*added, *period))
            continue;
        if (!matchesIdFilters(listing, *ids))
            continue;
        rows.push_back(listingRow(listing, !tradingOrders(context.sessions, listing).empty()));
    }
    const Page page = pageOf(rows, *pageIndex, listingPageSize);
    return ServiceReply::success(JSON::object({ { "totalPage", page.totalPage }, { "list", page.list } }));
}

// Puts on sale (1), takes off sale (2) or deletes (3) the listed numbers (each followed by a
// comma, the last one too). All or nothing: a number that is not the user's listing, or a listing
// the operation does not apply to, refuses the whole request.
ServiceReply operateListings(const ApiRequest& request, ServiceContext& context)
{
    const auto type = wholeNumber(request.parameter("type"), 1, 3);
    if (!type)
        return refused("参数错误: type");
    std::vector<std::string> numbers;
    const std::string list = request.parameter("commodityNoList");
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            numbers.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    if (numbers.empty())
        return refused("参数错误: commodityNoList");
    SellerListings& listings = context.sessions.listings();
    const std::string userId = request.userId.value_or("");
    for (const std::string& number : numbers) {
        const auto listing = listings.listing(number);
        if (!listing || (*listing)["userId"].stringValue() != userId)
            return ServiceReply::failure(ServiceStatus::notFound, "商品不存在: " + number);
        if (!allows(*type, *listing, !tradingOrders(context.sessions, *listing).empty()))
            return ServiceReply::failure(ServiceStatus::orderStateChanged, "商品状态已变化，请刷新后重试: " + number);
    }
    for (const std::string& number : numbers) {
        if (*type == 3) {
            listings.remove(number);
            continue;
        }
        JSON listing = *listings.listing(number);
        listing.set("status", *type == 1 ? SellerListings::onSale : SellerListings::offSale);
        listings.update(number, std::move(listing));
    }
    static const char* const done[] = { "", "上架成功", "下架成功", "删除成功" };
    return ServiceReply::success(JSON::null(), done[*type]);
}

// How many orders of the user's listing are in trade, the listing's business type and the first
// of those orders.
ServiceReply tradingOrdersOfListing(const ApiRequest& request, ServiceContext& context)
{
    const auto listing = context.sessions.listings().listing(request.parameter("commodityNo"));
    if (!listing || (*listing)["userId"].stringValue() != request.userId.value_or(""))
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    const auto orders = tradingOrders(context.sessions, *listing);
    return ServiceReply::success(JSON::object({
        { "orderCount", static_cast<std::int64_t>(orders.size()) },
        { "businessType", (*listing)["businessType"].intValue() },
        { "orderNo", orders.empty() ? std::string() : orders.front()["orderNo"].stringValue() },
    }));
}

// The games of the seller's listings, for the listing filter; no data without any.
ServiceReply listedGames(const ApiRequest& request, ServiceContext& context)
{
    std::map<std::int64_t, std::string> games;
    for (const JSON& listing : context.sessions.listings().ofSeller(request.userId.value_or(""))) {
        const auto id = idFilter(listing["gameId"].stringValue());
        if (id && *id > 0)
            games.emplace(*id, listing["gameName"].stringValue());
    }
    if (games.empty())
        return ServiceReply::success(JSON::null());
    JSON rows = JSON::array();
    for (const auto& [id, name] : games)
        rows.append(JSON::object({ { "id", id }, { "name", name }, { "gameName", name } }));
    return ServiceReply::success(rows);
}

// The number a text of at most `longest` characters holds; none for a longer text. (Written as a
// conditional expression of the parsed value and nullopt, an optimising GCC 12 took the value read
// after the check for possibly uninitialised.)
std::optional<Decimal> decimalOfAtMost(const std::string& text, std::size_t longest)
{
    if (text.size() > longest)
        return std::nullopt;
    return Decimal::parse(text);
}

// The numbers a listing is published with, as the input panel gives them: whole pieces from 1 to
// 100, a positive quantity in one piece and a positive price of at most two decimals.
struct ListingNumbers {
    int pieces = 0;
    Decimal perPiece;
    Decimal price;
};
std::optional<ListingNumbers> listingNumbers(const ApiRequest& request, std::string& message)
{
    ListingNumbers numbers;
    const auto pieces = wholeNumber(request.parameter("count"), 1, largestPieceCount);
    const std::string perPiece = request.parameter("perPiece");
    const std::string price = request.parameter("price");
    const auto quantity = decimalOfAtMost(perPiece, longestQuantity);
    const auto amount = decimalOfAtMost(price, longestPrice);
    if (!pieces) {
        message = "发布件数应为1-100";
        return std::nullopt;
    }
    if (!quantity || quantity->isNegative() || quantity->isZero()) {
        message = "请填写单件数量";
        return std::nullopt;
    }
    if (!amount || amount->isNegative() || amount->isZero() || amount->rounded(2) != *amount) {
        message = "请填写正确的单件价格";
        return std::nullopt;
    }
    numbers.pieces = *pieces;
    numbers.perPiece = *quantity;
    numbers.price = *amount;
    return numbers;
}

std::string listingTitle(const JSON& listing)
{
    return listing["gameName"].stringValue() + " " + listing["serverName"].stringValue() + " "
        + listing["commodityTypeName"].stringValue() + " " + listing["perPiece"].stringValue() + "×"
        + listing["number"].stringValue() + "件";
}

void setNumbers(JSON& listing, const ListingNumbers& numbers)
{
    listing.set("number", std::to_string(numbers.pieces));
    listing.set("perPiece", numbers.perPiece.description());
    listing.set("price", numbers.price.formatted(2));
    listing.set("title", listingTitle(listing));
}

// A new listing from the publish page: the game, goods type, area and server it names ("gm", "c",
// "a", "srv") must be the demo's, and the business kind ("b") the one of its page: 5 for game
// accounts, 4 for other goods.
ServiceReply publishListing(const ApiRequest& request, ServiceContext& context, const ListingNumbers& numbers)
{
    const GoodsCatalog goods(context.data.file("games"), context.data.file("goods"));
    const auto place = goods.serverPlace(request.parameter("srv"));
    if (!place || place->game["id"].stringValue() != request.parameter("gm")
        || place->area["id"].stringValue() != request.parameter("a"))
        return refused("请选择游戏区服");
    JSON type = JSON::null();
    for (const JSON& row : GameCatalog(context.data.file("games")).goodsTypes(request.parameter("gm")).value_or(JSON::array()).arrayValue())
        if (row["id"].stringValue() == request.parameter("c"))
            type = row;
    if (!type.isObject())
        return refused("请选择物品类型");
    const bool account = type["id"].stringValue() == "-6";
    if (request.parameter("b") != (account ? "5" : "4"))
        return refused("参数错误: b");
    JSON listing = JSON::object({
        { "userId", request.userId.value_or("") },
        { "gameId", place->game["id"].stringValue() },
        { "gameName", place->game["name"].stringValue() },
        { "areaId", place->area["id"].stringValue() },
        { "areaName", place->area["name"].stringValue() },
        { "serverId", place->server["id"].stringValue() },
        { "serverName", place->server["name"].stringValue() },
        { "commodityType", type["id"].stringValue() },
        { "commodityTypeName", type["name"].stringValue() },
        { "businessType", account ? 5 : 4 },
        { "indemnity", false },
        { "images", place->game["gameImage"].stringValue() },
    });
    setNumbers(listing, numbers);
    const std::string number = context.sessions.listings().add(std::move(listing));
    return ServiceReply::success(JSON::object({ { "commodityNo", number } }), "发布成功");
}

// The modify and edit-again pages' form: the user's listing gets the new numbers; a listing the
// review refused goes on sale again (the demo's review passes everything).
ServiceReply changeListing(const ApiRequest& request, ServiceContext& context, const ListingNumbers& numbers)
{
    const std::string number = request.parameter("ID");
    auto listing = context.sessions.listings().listing(number);
    if (!listing || (*listing)["userId"].stringValue() != request.userId.value_or(""))
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    const std::string status = (*listing)["status"].stringValue();
    if (status == SellerListings::soldOut)
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "商品已售完");
    setNumbers(*listing, numbers);
    if (status == SellerListings::refused)
        listing->set("status", SellerListings::onSale);
    context.sessions.listings().update(number, std::move(*listing));
    return ServiceReply::success(JSON::object({ { "commodityNo", number } }), "修改成功");
}

ServiceReply submitListing(const ApiRequest& request, ServiceContext& context)
{
    std::string message;
    const auto numbers = listingNumbers(request, message);
    if (!numbers)
        return refused(message);
    if (request.parameter("ID").empty())
        return publishListing(request, context, *numbers);
    return changeListing(request, context, *numbers);
}

} // namespace

void addListingHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/userCommotidyList", Access::user, listingList);
    table.add("/api/UserCenter/operCommoditys", Access::user, operateListings);
    table.add("/api/UserCenter/getTradingCommodity", Access::user, tradingOrdersOfListing);
    table.add("/api/UserCenter/GetSellHistoryGameListForSearch", Access::user, listedGames);
    table.add("/app/submitListing", Access::user, submitListing);
}
