// The order detail pages' requests: a goods order's record (also the order lookup of message
// links, which read its "businessType" and "gameId") and status log (/api/Order), a complaint
// about a trade, and the records of game-card and phone-recharge orders (/api/Card) and
// of video memberships (/api/FilmMember). Each answers only the user's own orders, of the kind the
// endpoint is for; a goods order is its buyer's and its seller's.
#include "service/handlers/Handlers.h"

#include "platform/foundation/Text.h"
#include "service/AccountOrders.h"
#include "service/GameCatalog.h"
#include "service/HandlerTable.h"
#include "service/OrderBook.h"
#include "service/OrderDetails.h"
#include "service/handlers/RequestedOrder.h"

namespace {

constexpr std::size_t shortestComplaint = 10;

// Goods orders include game accounts and video memberships (the message links look any of them up).
enum class Kind { goods, video, card, phone };

bool isKind(const JSON& order, Kind kind)
{
    const std::string type = order["type"].stringValue();
    const bool video = order["gameId"].stringValue() == OrderDetails::videoGameId;
    switch (kind) {
    case Kind::goods:
        return type == OrderBook::goodsOrder;
    case Kind::video:
        return type == OrderBook::goodsOrder && video;
    case Kind::card:
        return type == OrderBook::cardOrder;
    case Kind::phone:
        return type == OrderBook::phoneOrder;
    }
    return false;
}

// The order named by "orderNo", when it is of the kind and the user's (a goods order's seller too).
RequestedOrder orderOf(const ApiRequest& request, ServiceContext& context, Kind kind)
{
    return requestedOrder(request, context, kind == Kind::goods ? OrderSide::either : OrderSide::buyer,
        [kind](const JSON& order) { return isKind(order, kind); });
}

// A handler answering the record `make` builds of the user's order of the kind.
HandlerTable::Handler recordOf(Kind kind, std::function<JSON(const RequestedOrder& found, const ApiRequest&, ServiceContext&)> make)
{
    return [kind, make = std::move(make)](const ApiRequest& request, ServiceContext& context) {
        auto found = orderOf(request, context, kind);
        if (!found.order)
            return *found.refusal;
        return ServiceReply::success(make(found, request, context));
    };
}

// A complaint about a completed trade of any kind, once per side, of one of the four types,
// described in at least ten characters. It ends the side's praise and complaint buttons.
ServiceReply complain(const ApiRequest& request, ServiceContext& context)
{
    auto found = requestedTrade(request, context);
    if (!found.order)
        return *found.refusal;
    const auto type = request.integerParameter("leixinId");
    if (!type || *type < 1 || *type > 4)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请选择投诉类型");
    if (!request.hasParameter("topic"))
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: topic");
    if (Text::characterCount(request.parameter("content")) < shortestComplaint)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请至少输入10个字");
    JSON order = *found.order;
    const char* key = found.buyer ? "buyerComplained" : "sellerComplained";
    const char* praised = found.buyer ? "buyerPraised" : "sellerPraised";
    if (!OrderBook::isCompleted(order) || order[key].boolValue() || order[praised].boolValue())
        return ServiceReply::failure(ServiceStatus::orderStateChanged, "该订单不能投诉");
    order.set(key, true);
    order.set(found.buyer ? "buyerComplaintType" : "sellerComplaintType", *type);
    context.sessions.updateOrder(order["orderNo"].stringValue(), order);
    return ServiceReply::success(JSON::null(), "投诉已提交");
}

} // namespace

void addOrderDetailHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Order/orderInfo", Access::user,
        recordOf(Kind::goods, [](const RequestedOrder& found, const ApiRequest& request, ServiceContext& context) {
            const GameCatalog games(context.data.file("games"));
            // A game account's record is the account-order centre's.
            if (AccountOrders::isAccountOrder(*found.order))
                return AccountOrders::infoRecord(*found.order, games, context.baseURL);
            return OrderDetails::goodsOrderInfo(*found.order, request.userId.value_or(""), games, Date::now());
        }));
    table.add("/api/Order/orderLogList", Access::user,
        recordOf(Kind::goods, [](const RequestedOrder& found, const ApiRequest&, ServiceContext&) { return OrderDetails::goodsOrderLog(*found.order); }));
    table.add("/api/Order/saveEvaluateComplain", Access::user, complain);
    table.add("/api/Card/getCardOrderInfo", Access::user,
        recordOf(Kind::card, [](const RequestedOrder& found, const ApiRequest&, ServiceContext& context) {
            return OrderDetails::cardOrderInfo(*found.order, GameCatalog(context.data.file("games")));
        }));
    table.add("/api/Card/getChargeOrderInfo", Access::user,
        recordOf(Kind::phone, [](const RequestedOrder& found, const ApiRequest&, ServiceContext&) { return OrderDetails::phoneOrderInfo(*found.order); }));
    table.add("/api/FilmMember/GetFmOrderInfo", Access::user,
        recordOf(Kind::video, [](const RequestedOrder& found, const ApiRequest&, ServiceContext&) { return OrderDetails::videoOrderInfo(*found.order); }));
}
