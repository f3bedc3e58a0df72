// Controllers /api/Order and /api/Card, the order lists: the user's bought and sold goods orders,
// phone recharges and game-card orders page by page under their status tabs and the order search's
// filter, the orders with unread chat messages, and the games the user bought, for the search.
// Orders older than six months count only with isHistory 1.
#include "service/handlers/Handlers.h"

#include <algorithm>
#include <map>
#include <set>

#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/RequestChecks.h"
#include "service/SampleTime.h"

namespace {

// The upper bound handed to wholeNumber for pageSize; pageIndex has its own bound of 1,000,000 in
// pagingOf.
constexpr int largestPageSize = 100;

// An order with no placing time always passes. Without includesHistory, an order placed before the
// start of the day kArchiveMonths months back is dropped before withinDays applies the requested
// period.
bool inPeriod(const JSON& order, const Period& period, const Date& now)
{
    const auto placed = OrderBook::placedAt(order);
    if (!placed)
        return true;
    if (!period.includesHistory && *placed < now.addingMonths(-kArchiveMonths).startOfDay())
        return false;
    return withinDays(*placed, period);
}

// The page parameters every list sends.
struct Paging {
    int pageIndex = 1;
    int pageSize = 10;
};
// Both values must come back from wholeNumber within their ranges; if either fails there is no
// paging, and the list handlers refuse the request.
std::optional<Paging> pagingOf(const ApiRequest& request)
{
    const auto pageIndex = wholeNumber(request.parameter("pageIndex"), 1, 1'000'000);
    const auto pageSize = wholeNumber(request.parameter("pageSize"), 1, largestPageSize);
    if (!pageIndex || !pageSize)
        return std::nullopt;
    return Paging { *pageIndex, *pageSize };
}

// Every matching row is built before paging, and pageOf picks the requested page and reports
// totalPage.
ServiceReply pageReply(const std::vector<JSON>& rows, const Paging& paging)
{
    const Page page = pageOf(rows, paging.pageIndex, paging.pageSize);
    return ServiceReply::success(JSON::object({ { "totalPage", page.totalPage }, { "list", page.list } }));
}

ServiceReply refused(const std::string& message)
{
    return ServiceReply::failure(ServiceStatus::missingParameter, message);
}

// The goods orders the user bought (type 0) or sold (type 1).
ServiceReply goodsOrderList(const ApiRequest& request, ServiceContext& context)
{
    // Only "0" (bought) and "1" (sold) are accepted; an empty or other type is refused.
    const std::string type = request.parameter("type");
    if (type != "0" && type != "1")
        return refused("参数错误: type");
    const bool sold = type == "1";
    // "-1" is every status. "0" is offered only to buyers and "10" only to sellers, so a status
    // from the wrong set is refused.
    static const std::set<std::string> boughtTabs { "-1", "0", "1", "11", "2", "-2" };
    static const std::set<std::string> soldTabs { "-1", "1", "11", "2", "-2", "10" };
    const std::string status = request.parameter("status");
    if (!(sold ? soldTabs : boughtTabs).contains(status))
        return refused("参数错误: status");
    const auto paging = pagingOf(request);
    if (!paging)
        return refused("参数错误: pageIndex/pageSize");
    std::string message;
    auto found = idFiltersOf(request, { "gameId", "serverId", "areaId", "commodityType", "businessType" }, message);
    if (!found)
        return refused(message);
    const auto& ids = *found;
    const auto period = periodOf(request, true, message);
    if (!period)
        return refused(message);

    const std::string userId = request.userId.value_or("");
    const std::string keyword = request.parameter("orderNo");
    const std::string goods = request.parameter("commodityNo");
    const Date now = Date::now();
    const auto orders = OrderBook::ordersWhere(context.sessions, [&](const JSON& order) {
        if (order["type"].stringValue() != OrderBook::goodsOrder)
            return false;
        // A bought list matches the order's userId, and a sold list matches its sellerId.
        if (order[sold ? "sellerId" : "userId"].stringValue() != userId)
            return false;
        // Tab "10" ignores listStatus and keeps the sold orders awaiting a delayed payout. "-1"
        // keeps any status. Other tabs compare listStatus as text, so status "2" keeps only orders
        // whose listStatus is "2".
        if (status == "10" ? !OrderBook::awaitsDelayedPayout(order) : status != "-1" && OrderBook::listStatus(order) != status)
            return false;
        // The order number is searched as a substring, while commodityNo must match exactly.
        if (!keyword.empty() && order["orderNo"].stringValue().find(keyword) == std::string::npos)
            return false;
        if (!goods.empty() && order["commodityNo"].stringValue() != goods)
            return false;
        return matchesIdFilters(order, ids) && inPeriod(order, *period, now);
    });
    std::vector<JSON> rows;
    for (const JSON& order : orders)
        rows.push_back(sold ? OrderBook::sellerRow(order) : OrderBook::buyerRow(order));
    return pageReply(rows, *paging);
}

// The phone recharges (kind "4") or game cards (kind "3") of the user.
ServiceReply rechargeOrderList(const ApiRequest& request, ServiceContext& context, const char* kind)
{
    // Recharge lists accept only type "1", since they are never listed from the selling side.
    if (request.parameter("type") != "1")
        return refused("参数错误: type");
    // The kind decides everything else: card lists use cardTabs, including "2", and phone lists
    // use phoneTabs, including "4".
    const bool cards = std::string(kind) == OrderBook::cardOrder;
    static const std::set<std::string> phoneTabs { "-1", "0", "1", "3", "4" };
    static const std::set<std::string> cardTabs { "-1", "2", "0", "1", "3" };
    const std::string status = request.parameter("status");
    if (!(cards ? cardTabs : phoneTabs).contains(status))
        return refused("参数错误: status");
    const auto paging = pagingOf(request);
    if (!paging)
        return refused("参数错误: pageIndex/pageSize");
    std::string message;
    // Phone lists ignore any gameId, serverId or areaId parameters and keep these preset filters.
    // Only card lists read the filters from the request.
    IdFilters ids { { "gameId", -1 }, { "serverId", -1 }, { "areaId", -1 } };
    if (cards) {
        auto found = idFiltersOf(request, { "gameId", "serverId", "areaId" }, message);
        if (!found)
            return refused(message);
        ids = *found;
    }
    const auto period = periodOf(request, false, message);
    if (!period)
        return refused(message);

    const std::string userId = request.userId.value_or("");
    // Card lists search the "sequence" field and phone lists search "orderNo", both as substrings.
    const std::string keyword = request.parameter(cards ? "sequence" : "orderNo");
    const Date now = Date::now();
    const auto orders = OrderBook::ordersWhere(context.sessions, [&](const JSON& order) {
        // Only the buyer's own orders of this kind count, because these orders have no seller side
        // here.
        if (order["type"].stringValue() != kind || order["userId"].stringValue() != userId)
            return false;
        if (status != "-1" && OrderBook::listStatus(order) != status)
            return false;
        const std::string number = order[cards ? "sequence" : "orderNo"].stringValue();
        if (!keyword.empty() && number.find(keyword) == std::string::npos)
            return false;
        return matchesIdFilters(order, ids) && inPeriod(order, *period, now);
    });
    std::vector<JSON> rows;
    for (const JSON& order : orders)
        rows.push_back(OrderBook::buyerRow(order));
    return pageReply(rows, *paging);
}

// Which of the named orders (a comma before each number) of the user have unread chat messages.
ServiceReply messageCounts(const ApiRequest& request, ServiceContext& context)
{
    const std::string list = request.parameter("orderNo");
    if (list.empty())
        return refused("参数错误: orderNo");
    std::set<std::string> named;
    std::size_t start = 0;
    // The loop runs while start is at most the size, so the piece after the last comma is read.
    // Empty pieces fail comma > start and are skipped. For ",A1,,B2" (7 characters) the pieces
    // found are "A1" and then "B2", and start reaches 8, ending the loop. The set also merges
    // duplicates.
    while (start <= list.size()) {
        // std::min turns the npos of a missing comma into the end of the string.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start)
            named.insert(list.substr(start, comma - start));
        start = comma + 1;
    }
    const std::string userId = request.userId.value_or("");
    JSON unread = JSON::array();
    // An order counts when it is named, has unread messages and the user is its buyer or its
    // seller. Each such order gives one object under "order".
    for (const JSON& order : OrderBook::ordersWhere(context.sessions, [&](const JSON& order) {
             return named.contains(order["orderNo"].stringValue()) && order["unreadMessages"].boolValue()
                 && (order["userId"].stringValue() == userId || order["sellerId"].stringValue() == userId);
         }))
        unread.append(JSON::object({ { "order", order["orderNo"].stringValue() } }));
    // When no named order matches, the reply is an empty array.
    return ServiceReply::success(unread);
}

// The games of the user's bought goods and cards, for the order search; no data without any.
ServiceReply boughtGames(const ApiRequest& request, ServiceContext& context)
{
    const std::string userId = request.userId.value_or("");
    // Keyed by game id, so rows come out sorted by id, and a game bought many times appears once
    // with the first name seen, because emplace keeps an existing key.
    std::map<std::int64_t, std::string> games;
    // Every order whose userId is the user's counts here, whatever its type.
    for (const JSON& order : OrderBook::ordersWhere(context.sessions,
             [&](const JSON& order) { return order["userId"].stringValue() == userId; })) {
        const auto id = idFilter(order["gameId"].stringValue());
        // The id must parse through idFilter and be positive, and the order must carry a game
        // name.
        if (id && *id > 0 && !order["gameName"].stringValue().empty())
            games.emplace(*id, order["gameName"].stringValue());
    }
    // With no such game, the data is null rather than an empty array.
    if (games.empty())
        return ServiceReply::success(JSON::null());
    JSON rows = JSON::array();
    for (const auto& [id, name] : games)
        rows.append(JSON::object({ { "id", id }, { "name", name } }));
    return ServiceReply::success(rows);
}

} // namespace

// Both recharge routes share rechargeOrderList and differ only in the order kind they pass.
void addOrderListHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/orderList", Access::user, goodsOrderList);
    table.add("/api/Card/getPhoneOrderList", Access::user,
        [](const ApiRequest& request, ServiceContext& context) { return rechargeOrderList(request, context, OrderBook::phoneOrder); });
    table.add("/api/Card/getCardOrderList", Access::user,
        [](const ApiRequest& request, ServiceContext& context) { return rechargeOrderList(request, context, OrderBook::cardOrder); });
    table.add("/api/Order/GetMsgNum", Access::user, messageCounts);
    table.add("/api/UserCenter/GetBuyHistoryGameListForSearch", Access::user, boughtGames);
}
