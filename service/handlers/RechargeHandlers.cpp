// The recharge centre's endpoints: /api/Card (game cards and phone credit) and /api/FilmMember
// (video memberships), over the sample data of recharge.json, checked as the marketplace checks
// them. Orders made here are kept with the other orders of the run, so the cashier pays them and
// the order lists show them: kind "3" game cards, "4" phone credit, "1" video memberships (goods of
// the video game, which the lists and the payment result know them by).
#include "service/handlers/Handlers.h"

#include <algorithm>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"
#include "service/HandlerTable.h"
#include "service/OrderDetails.h"
#include "service/OrderPayment.h"

namespace {

// Order kinds written to each order's "type", by which the order lists tell these orders apart.
constexpr const char* cardOrderKind = "3";
constexpr const char* phoneOrderKind = "4";
constexpr const char* videoOrderKind = "1";
// Input limits: cards per order, rows per video page, and lengths of account and remark in bytes.
constexpr int largestCardCount = 999;
constexpr int largestPageSize = 50;
constexpr std::size_t longestAccount = 64;
constexpr std::size_t longestRemark = 200;

// The recharge sample file, fetched anew on each call.
JSON rechargeData(const ServiceContext& context) { return context.data.file("recharge"); }

// Input errors share the missing-parameter status; only the message tells them apart.
ServiceReply refused(const std::string& message) { return ServiceReply::failure(ServiceStatus::missingParameter, message); }

// The current time in this format, stored as each order's addTime.
std::string now() { return Date::now().format("yyyy-MM-dd HH:mm:ss"); }

JSON cardGame(const ServiceContext& context, const std::string& gameId)
{
    // The first card game with this id, or null, which callers test with isNull.
    for (const JSON& game : rechargeData(context)["cardGames"].arrayValue())
        if (game["id"].stringValue() == gameId)
            return game;
    return JSON::null();
}

// The area and server rows of a game of games.json.
JSON gamePlaces(const ServiceContext& context, const std::string& gameId)
{
    // An unknown game gives an empty array, so placeRefusal then finds no area.
    for (const JSON& game : context.data.file("games").arrayValue())
        if (game["id"].stringValue() == gameId)
            return game["areas"];
    return JSON::array();
}

JSON historyRows(const ServiceContext& context, const ApiRequest& request, RechargeHistory::Kind kind,
    const char* sampleKey)
{
    // The user's remembered entries come first, in the order the history returns them, then sample
    // entries for that user not already present: remembered [A] with sample [B, A] gives A, B.
    // Every row names its value phoneNo, card accounts too.
    std::vector<std::string> values = context.sessions.rechargeHistory().list(*request.userId, kind);
    for (const JSON& sample : rechargeData(context)[sampleKey][*request.userId].arrayValue())
        if (std::find(values.begin(), values.end(), sample.stringValue()) == values.end())
            values.push_back(sample.stringValue());
    JSON rows = JSON::array();
    for (const auto& value : values)
        rows.append(JSON::object({ { "phoneNo", value } }));
    return rows;
}

// --- Game cards ---

ServiceReply cardGames(const ApiRequest&, ServiceContext& context)
{
    JSON rows = JSON::array();
    // The games without their price lists, which cardPrices serves one game at a time.
    for (JSON game : rechargeData(context)["cardGames"].arrayValue()) {
        game.remove("prices");
        rows.append(game);
    }
    return ServiceReply::success(rows);
}

ServiceReply cardPrices(const ApiRequest& request, ServiceContext& context)
{
    const JSON game = cardGame(context, request.parameter("gameId"));
    if (game.isNull())
        return ServiceReply::failure(ServiceStatus::notFound, "该游戏暂无点卡");
    return ServiceReply::success(game["prices"]);
}

ServiceReply cardAccounts(const ApiRequest& request, ServiceContext& context)
{
    return ServiceReply::success(historyRows(context, request, RechargeHistory::Kind::cardAccount, "cardAccounts"));
}

// The area and server of a card that needs them: both named, the server one of the area's.
std::optional<std::string> placeRefusal(const ServiceContext& context, const ApiRequest& request, JSON& order)
{
    const std::string areaId = request.parameter("areaId");
    const std::string serverId = request.parameter("serverId");
    // Only the first area with the requested id is examined: a matching server writes area and
    // server ids and names into the order; no match in that area asks for a server, and no such
    // area asks for an area.
    for (const JSON& area : gamePlaces(context, order["gameId"].stringValue()).arrayValue()) {
        if (area["id"].stringValue() != areaId)
            continue;
        for (const JSON& server : area["servers"].arrayValue())
            if (server["id"].stringValue() == serverId) {
                order.set("areaId", areaId);
                order.set("serverId", serverId);
                order.set("areaName", area["name"]);
                order.set("serverName", server["name"]);
                return std::nullopt;
            }
        return "请选择游戏服务器";
    }
    return "请选择游戏大区";
}

ServiceReply createCardOrder(const ApiRequest& request, ServiceContext& context)
{
    const std::string account = request.parameter("account");
    // An empty account, one of spaces only, or one longer than 64 bytes is refused.
    if (account.find_first_not_of(' ') == std::string::npos || account.size() > longestAccount)
        return refused("请输入要充值的账号");
    const JSON game = cardGame(context, request.parameter("gameId"));
    if (game.isNull())
        return ServiceReply::failure(ServiceStatus::notFound, "该游戏暂无点卡");
    JSON card = JSON::null();
    // The point parameter must equal a row's point as text; if several rows match, the last wins.
    for (const JSON& row : game["prices"].arrayValue())
        if (row["point"].stringValue() == request.parameter("point"))
            card = row;
    if (card.isNull())
        return refused("请选择充值面额");
    const auto count = request.integerParameter("buyCount");
    // A missing or non-numeric count fails the same as one outside 1 to 999.
    if (!count || *count < 1 || *count > largestCardCount)
        return refused("购买数量应为1-999");
    // Total is unit price times count, e.g. 9.50 × 3 = 28.50; a price that fails to parse or
    // multiply is refused as a bad denomination.
    const auto unitPrice = Decimal::parse(card["price"].stringValue());
    const auto price = unitPrice ? unitPrice->multipliedBy(*count) : std::nullopt;
    if (!price)
        return refused("请选择充值面额");
    // The title names the face value from marketPrice, while orderPrice is the total charged.
    JSON order = JSON::object({ { "type", cardOrderKind }, { "gameId", game["id"] }, { "gameName", game["name"] },
        { "title", game["name"].stringValue() + " 点卡 " + card["marketPrice"].stringValue() + "元" }, { "quantity", *count },
        { "orderPrice", price->formatted(2) }, { "gameAccount", account }, { "status", OrderPayment::awaitingPayment },
        { "addTime", now() } });
    // Only cards flagged 1 need a place; placeRefusal then writes it into the order before the
    // order is stored.
    if (card["isAreaAndServer"].intValue() == 1) {
        if (const auto refusal = placeRefusal(context, request, order))
            return refused(*refusal);
    }
    // addOrder hands out the number, so sequence can only be set afterwards by reading the stored
    // order back and updating it.
    const std::string orderNo = context.sessions.addOrder(*request.userId, order);
    // Card orders are known in the card list by their sequence number.
    if (auto kept = context.sessions.order(orderNo)) {
        kept->set("sequence", orderNo);
        context.sessions.updateOrder(orderNo, *kept);
    }
    // The account is remembered only once the order exists, so refused orders leave no history.
    context.sessions.rechargeHistory().remember(*request.userId, RechargeHistory::Kind::cardAccount, account);
    return ServiceReply::success(JSON::object({ { "orderNo", orderNo } }), "下单成功");
}

// --- Phone credit ---

bool isMobileNumber(const std::string& number)
{
    // Exactly eleven characters, all digits, starting with 1; spaces or a country prefix are
    // refused.
    return number.size() == 11 && number[0] == '1' && number.find_first_not_of("0123456789") == std::string::npos;
}

JSON phoneRegion(const ServiceContext& context, const std::string& number)
{
    // The first region whose prefix begins the number, so the order of the rows decides any
    // overlap.
    for (const JSON& region : rechargeData(context)["phoneRegions"].arrayValue())
        if (number.starts_with(region["prefix"].stringValue()))
            return region;
    return JSON::null();
}

// What a denomination of `fen` costs in fen with the region's discount (at most three decimals),
// rounded to a whole fen.
std::int64_t salePriceInFen(const JSON& region, std::int64_t fen)
{
    // The discount is turned into a whole per-mille factor first, so at most three decimals count.
    const auto discount = Decimal::parse(region["discount"].stringValue());
    const auto perMille = discount ? discount->multipliedByPowerOf10(3) : std::nullopt;
    const auto wholePerMille = perMille ? perMille->rounded(0).cents() : std::nullopt;
    // A missing or unparsable discount sells at face value.
    if (!wholePerMille)
        return fen;
    // cents() holds hundredths, hence the division by 100. Example: discount 0.985 gives 985 per
    // mille; 5000 fen × 985 = 4925000, shifted three places to 4925 fen.
    const auto sale = Decimal::fromInteger(fen).multipliedBy(*wholePerMille / 100);
    const auto inFen = sale ? sale->multipliedByPowerOf10(-3) : std::nullopt;
    const auto cents = inFen ? inFen->rounded(0).cents() : std::nullopt;
    // A failure at any step also falls back to the face value.
    return cents ? *cents / 100 : fen;
}

ServiceReply phonePrices(const ApiRequest&, ServiceContext& context)
{
    return ServiceReply::success(rechargeData(context)["phonePrices"]);
}

ServiceReply phoneInfo(const ApiRequest& request, ServiceContext& context)
{
    const std::string number = request.parameter("phoneNo");
    if (!isMobileNumber(number))
        return refused("请输入正确的手机号");
    const JSON region = phoneRegion(context, number);
    if (region.isNull())
        return ServiceReply::failure(ServiceStatus::notFound, "暂不支持该号段");
    // The scale parameter only has to match some price row; the reply then lists every
    // denomination, each with the region and its discounted price in fen.
    const std::vector<JSON> prices = rechargeData(context)["phonePrices"].arrayValue();
    const std::string scale = request.parameter("scale");
    if (std::none_of(prices.begin(), prices.end(), [&](const JSON& row) { return row["scale"].stringValue() == scale; }))
        return refused("参数错误: scale");
    JSON rows = JSON::array();
    for (const JSON& row : prices)
        rows.append(JSON::object({ { "region", region["region"] }, { "price", row["price"] },
            { "returnPrice", salePriceInFen(region, row["price"].intValue()) } }));
    return ServiceReply::success(rows);
}

ServiceReply phoneNumbers(const ApiRequest& request, ServiceContext& context)
{
    return ServiceReply::success(historyRows(context, request, RechargeHistory::Kind::phone, "phoneNumbers"));
}

ServiceReply createPhoneOrder(const ApiRequest& request, ServiceContext& context)
{
    const std::string number = request.parameter("phoneNo");
    if (!isMobileNumber(number))
        return refused("请输入正确的手机号");
    // Only type 1 is accepted; the region and denomination checks follow.
    if (request.parameter("type") != "1")
        return refused("参数错误: type");
    const JSON region = phoneRegion(context, number);
    if (region.isNull())
        return ServiceReply::failure(ServiceStatus::notFound, "暂不支持该号段");
    JSON denomination = JSON::null();
    // money must equal a denomination's price in fen as text, e.g. "5000" for 50 yuan; if several
    // rows match, the last wins.
    for (const JSON& row : rechargeData(context)["phonePrices"].arrayValue())
        if (row["price"].stringValue() == request.parameter("money"))
            denomination = row;
    if (denomination.isNull())
        return refused("请选择要充值的面额");
    const std::int64_t fen = denomination["price"].intValue();
    // The charged price is the discounted fen as a Decimal, e.g. 4925 fen becomes 49.25, while the
    // title shows the face value in whole yuan and the masked number.
    const Decimal price = Decimal::fromCents(salePriceInFen(region, fen));
    JSON order = JSON::object({ { "type", phoneOrderKind },
        { "title", "话费充值 " + std::to_string(fen / 100) + "元 " + OrderPayment::maskedPhone(number) },
        { "quantity", 1 }, { "orderPrice", price.formatted(2) }, { "phoneNo", number }, { "gameId", "" },
        { "status", OrderPayment::awaitingPayment }, { "addTime", now() } });
    // Phone orders get no sequence field, unlike card orders.
    const std::string orderNo = context.sessions.addOrder(*request.userId, order);
    context.sessions.rechargeHistory().remember(*request.userId, RechargeHistory::Kind::phone, number);
    return ServiceReply::success(JSON::object({ { "orderNo", orderNo } }), "下单成功");
}

// --- Video memberships ---

struct VideoProduct {
    // A plan found in its category, with its 1-based position, from which its product number is
    // rebuilt.
    JSON category;
    JSON plan;
    int position = 0;
};

std::string productNumber(const JSON& category, int position)
{
    // FM, the category id, then the position padded to two digits: category 3 gives FM307 at
    // position 7 and FM312 at position 12.
    return "FM" + category["id"].stringValue() + (position < 10 ? "0" : "") + std::to_string(position);
}

// The products of a category are its "products" rows, numbered from 1 in their order.
std::optional<VideoProduct> videoProduct(const ServiceContext& context, const std::string& number)
{
    // Numbers are never parsed back; every category and position is built and compared until one
    // matches.
    const JSON data = rechargeData(context);
    for (const JSON& category : data["videoCategories"].arrayValue()) {
        const JSON plans = category["products"];
        for (int position = 1; position <= static_cast<int>(plans.count()); ++position)
            if (productNumber(category, position) == number)
                return VideoProduct { category, plans[static_cast<std::size_t>(position - 1)], position };
    }
    return std::nullopt;
}

JSON productRow(const VideoProduct& product)
{
    // The list row of a plan; videoProductInfo extends this same row with the wholesale fields.
    return JSON::object({ { "commodityNo", productNumber(product.category, product.position) },
        { "title", product.plan["title"].stringValue() }, { "image", product.plan["image"].stringValue() },
        { "lbltitle", product.plan["lbltitle"] }, { "price", product.plan["price"] } });
}

ServiceReply videoCategories(const ApiRequest&, ServiceContext& context)
{
    JSON rows = JSON::array();
    for (const JSON& category : rechargeData(context)["videoCategories"].arrayValue())
        rows.append(JSON::object({ { "id", category["id"] }, { "name", category["name"] } }));
    return ServiceReply::success(rows);
}

ServiceReply videoProducts(const ApiRequest& request, ServiceContext& context)
{
    const auto index = request.integerParameter("pageIndex");
    const auto size = request.integerParameter("pageSize");
    // pageIndex from 1 and pageSize from 1 to 50 are both required.
    if (!index || !size || *index < 1 || *size < 1 || *size > largestPageSize)
        return refused("参数错误: pageIndex/pageSize");
    const JSON data = rechargeData(context);
    JSON category = JSON::null();
    // The category is picked by the serverid parameter matched against category ids; if several
    // match, the last wins.
    for (const JSON& row : data["videoCategories"].arrayValue())
        if (row["id"].stringValue() == request.parameter("serverid"))
            category = row;
    if (category.isNull())
        return ServiceReply::failure(ServiceStatus::notFound, "分类不存在");
    const JSON plans = category["products"];
    const int total = static_cast<int>(plans.count());
    JSON rows = JSON::array();
    // Positions (index − 1) × size + 1 to index × size, cut at total: 12 plans with size 5 give
    // page 3 as positions 11 and 12, and pageCount (12 + 4) / 5 = 3. A page past the end is empty
    // but still succeeds.
    for (int position = (*index - 1) * *size + 1; position <= total && position <= *index * *size; ++position)
        rows.append(productRow({ category, plans[static_cast<std::size_t>(position - 1)], position }));
    return ServiceReply::success(JSON::object({ { "imgprefix", context.baseURL + "/images" }, { "list", rows },
        { "pageCount", (total + *size - 1) / *size } }));
}

ServiceReply videoProductInfo(const ApiRequest& request, ServiceContext& context)
{
    const auto product = videoProduct(context, request.parameter("commodityNo"));
    if (!product)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    JSON info = productRow(*product);
    // Same row as the list shows, plus the wholesale price and the count from which it applies.
    info.set("wholesaleprice", product->plan["wholesaleprice"]);
    info.set("wholesaleminnum", product->plan["wholesaleminnum"]);
    return ServiceReply::success(info);
}

ServiceReply videoStock(const ApiRequest& request, ServiceContext& context)
{
    const auto product = videoProduct(context, request.parameter("commodityNo"));
    if (!product)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    // The stock is replied as a bare integer, not wrapped in an object.
    return ServiceReply::success(product->plan["stock"].intValue());
}

ServiceReply createVideoOrder(const ApiRequest& request, ServiceContext& context)
{
    const auto product = videoProduct(context, request.parameter("commodityNo"));
    if (!product)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    const auto count = request.integerParameter("number");
    // The count must lie between 1 and the plan's stock; a missing count is refused with the same
    // message.
    if (!count || *count < 1 || *count > product->plan["stock"].intValue())
        return refused("购买数量超出库存");
    if (request.parameter("remark").size() > longestRemark)
        return refused("备注过长");
    // The client's price must be "0"; the charged price is computed below from the plan.
    if (request.parameter("price") != "0")
        return refused("参数错误: price");
    // Counts at or above wholesaleminnum use the wholesale unit price: with a minimum of 10, ten
    // units at a wholesale price of 8.00 cost 80.00.
    const bool wholesale = *count >= product->plan["wholesaleminnum"].intValue();
    const auto unit = Decimal::parse(product->plan[wholesale ? "wholesaleprice" : "price"].stringValue());
    const auto price = unit ? unit->multipliedBy(*count) : std::nullopt;
    if (!price)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    JSON order = JSON::object({ { "type", videoOrderKind }, { "commodityNo", request.parameter("commodityNo") },
        { "title", productRow(*product)["title"] }, { "quantity", *count }, { "orderPrice", price->formatted(2) },
        { "remark", request.parameter("remark") }, { "gameId", OrderDetails::videoGameId }, { "businessType", "1" },
        { "status", OrderPayment::awaitingPayment }, { "addTime", now() } });
    // Unlike the card and phone orders, the reply's data is the order number itself, not an object
    // holding orderNo.
    return ServiceReply::success(context.sessions.addOrder(*request.userId, order), "下单成功");
}

} // namespace

// Browsing is open to guests; histories and order creation need a signed-in user, whose id those
// handlers read from request.userId.
void addRechargeHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Card/getHotGame", Access::guest, cardGames);
    table.add("/api/Card/getCardPriceList", Access::guest, cardPrices);
    table.add("/api/Card/getCardCZList", Access::user, cardAccounts);
    table.add("/api/Card/createCardOrder", Access::user, createCardOrder);
    table.add("/api/Card/getPhonePriceList", Access::guest, phonePrices);
    table.add("/api/Card/getPhoneInfo", Access::guest, phoneInfo);
    table.add("/api/Card/getPhoneCZList", Access::user, phoneNumbers);
    table.add("/api/Card/createQQOrPhoneOrder", Access::user, createPhoneOrder);
    table.add("/api/FilmMember/GetFmServerList", Access::guest, videoCategories);
    table.add("/api/FilmMember/GetFmCommodityList", Access::guest, videoProducts);
    table.add("/api/FilmMember/GetCommodityInfo", Access::guest, videoProductInfo);
    table.add("/api/FilmMember/GetFmCommodityNum", Access::guest, videoStock);
    table.add("/api/FilmMember/CreateFmOrder", Access::user, createVideoOrder);
}
