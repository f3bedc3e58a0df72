#include "service/OrderBook.h"

#include <algorithm>

#include "platform/foundation/Decimal.h"
#include "service/AccountOrders.h"
#include "service/OrderPayment.h"
#include "service/SampleTime.h"
#include "service/SessionStore.h"

namespace OrderBook {

namespace {

constexpr const char* timePattern = "yyyy-MM-dd HH:mm:ss";

bool isPaid(const JSON& order)
{
    return OrderPayment::isPaid(order);
}

bool isCancelled(const JSON& order)
{
    return order["progress"].stringValue() == "cancelled";
}

// The words of a list status, by kind.
std::string statusName(const JSON& order)
{
    const std::string kind = order["type"].stringValue();
    const std::string status = listStatus(order);
    if (kind == phoneOrder)
        return status == "0" ? "待付款" : status == "1" ? "充值中" : status == "3" ? "充值成功" : "已取消";
    if (kind == cardOrder)
        return status == "2" ? "待付款" : status == "0" ? "已付款" : status == "1" ? "交易成功" : "交易失败";
    if (status == "11" && order["notReceived"].boolValue())
        return "客服处理中";
    if (status == "0")
        return "待付款";
    if (status == "1")
        return "待发货";
    if (status == "11")
        return "待确认收货";
    if (status == "2")
        return "交易成功";
    return "已取消";
}

// The keys every row carries.
JSON baseRow(const JSON& order)
{
    JSON row = JSON::object();
    for (const char* key : { "orderNo", "title", "businessTypeName", "commodityType", "commodityTypeName", "commodityNo",
             "gameId", "gameName", "addTime" })
        if (order[key].exists())
            row.set(key, order[key].stringValue());
    // Amounts travel as numbers; the price is kept as a decimal text, exact to the cent.
    row.set("totalPrice", order["orderPrice"].doubleValue());
    row.set("statusName", statusName(order));
    row.set("ifGotoDetail", order["ifGotoDetail"].exists() ? order["ifGotoDetail"].intValue() : 1);
    return row;
}

} // namespace

void loadSamples(SessionStore& sessions, const JSON& rows, const Date& now)
{
    for (JSON row : rows.arrayValue()) {
        const auto placed = sampleMoment(now, static_cast<int>(row["daysAgo"].intValue()), row["time"].stringValue());
        const std::string kind = row["type"].stringValue();
        if (row["orderNo"].stringValue().empty() || row["userId"].stringValue().empty() || !placed
            || (kind != goodsOrder && kind != cardOrder && kind != phoneOrder)
            || !Decimal::parse(row["orderPrice"].stringValue()))
            continue;
        row.remove("daysAgo");
        row.remove("time");
        row.set("addTime", placed->format(timePattern));
        sessions.insertOrder(std::move(row));
    }
}

void describeGoods(JSON& order, const GoodsCatalog::Listing& listing)
{
    const bool account = listing.type["id"].stringValue() == "-6";
    order.set("sellerId", "seller");
    order.set("gameName", listing.place.game["name"].stringValue());
    order.set("areaId", listing.place.area["id"].stringValue());
    order.set("serverId", listing.place.server["id"].stringValue());
    order.set("commodityType", listing.type["id"].stringValue());
    order.set("commodityTypeName", listing.type["name"].stringValue());
    order.set("businessTypeName", account ? "账号交易" : "担保交易");
    order.set("addTime", Date::now().format(timePattern));
}

std::optional<Date> placedAt(const JSON& order)
{
    return Date::parse(order["addTime"].stringValue(), timePattern);
}

std::string listStatus(const JSON& order)
{
    const std::string kind = order["type"].stringValue();
    const std::string progress = order["progress"].stringValue();
    if (kind == phoneOrder) {
        if (isCancelled(order))
            return "4";
        return !isPaid(order) ? "0" : progress == "3" ? "3" : "1";
    }
    if (kind == cardOrder) {
        if (isCancelled(order) || progress == "3")
            return "3";
        return !isPaid(order) ? "2" : progress == "1" ? "1" : "0";
    }
    if (isCancelled(order))
        return "-2";
    if (!isPaid(order))
        return "0";
    return progress == "11" || progress == "2" ? progress : "1";
}

bool isCompleted(const JSON& order)
{
    const std::string kind = order["type"].stringValue();
    const std::string status = listStatus(order);
    if (kind == phoneOrder)
        return status == "3";
    if (kind == cardOrder)
        return status == "1";
    return status == "2";
}

bool awaitsDelayedPayout(const JSON& order)
{
    return order["delayedPayout"].boolValue();
}

Decimal delayedPayoutTotal(const SessionStore& sessions, const std::string& sellerId)
{
    Decimal total;
    for (const JSON& order : sessions.ordersWhere([&](const JSON& order) {
             return order["type"].stringValue() == goodsOrder && order["sellerId"].stringValue() == sellerId
                 && awaitsDelayedPayout(order);
         }))
        total = total.adding(OrderPayment::priceOf(order)).value_or(total);
    return total;
}

JSON buyerRow(const JSON& order)
{
    JSON row = baseRow(order);
    const std::string status = listStatus(order);
    const std::string kind = order["type"].stringValue();
    const bool unpaid = kind == cardOrder ? status == "2" : status == "0";
    row.set("ifShowRePay", unpaid);
    if (kind == cardOrder) {
        row.set("sequence", order["sequence"].intValue());
        row.set("price", order["orderPrice"].stringValue());
        row.remove("totalPrice");
    }
    // A praise or a complaint ends the buyer's rating buttons.
    const bool completed = isCompleted(order);
    const bool praised = order["buyerPraised"].boolValue() || order["buyerComplained"].boolValue();
    row.set("ifShowZan", completed && !praised);
    if (kind != goodsOrder)
        return row;
    row.set("ifShowGet", status == "11" && !order["notReceived"].boolValue());
    row.set("ifShowOther", status == "-2" || (completed && praised));
    // The account's data can be taken once it is handed over (the data page has nothing before).
    row.set("extractAccount", AccountOrders::isAccountOrder(order) && AccountOrders::dataReady(order));
    return row;
}

JSON sellerRow(const JSON& order)
{
    JSON row = baseRow(order);
    const std::string status = listStatus(order);
    // The seller sees delivered goods as sent.
    if (status == "11")
        row.set("statusName", "已发货");
    row.set("ifShowFh", status == "1");
    row.set("ifShowZan", status == "2" && !order["sellerPraised"].boolValue() && !order["sellerComplained"].boolValue());
    row.set("ifShowYszk", awaitsDelayedPayout(order));
    return row;
}

JSON counters(const SessionStore& sessions, const std::string& userId)
{
    std::int64_t boughtUndelivered = 0;
    std::int64_t boughtDelivered = 0;
    std::int64_t soldUndelivered = 0;
    std::int64_t soldDelivered = 0;
    for (const JSON& order : sessions.ordersWhere([](const JSON& order) { return order["type"].stringValue() == goodsOrder; })) {
        const std::string status = listStatus(order);
        const bool bought = order["userId"].stringValue() == userId;
        const bool sold = order["sellerId"].stringValue() == userId;
        if (status == "1") {
            boughtUndelivered += bought;
            soldUndelivered += sold;
        } else if (status == "11") {
            boughtDelivered += bought;
            soldDelivered += sold;
        }
    }
    return JSON::object({ { "buyNumber2", boughtUndelivered }, { "buyNumber3", boughtDelivered },
        { "sellNumber1", soldUndelivered }, { "sellNumber2", soldDelivered } });
}

std::vector<JSON> ordersWhere(const SessionStore& sessions, const std::function<bool(const JSON&)>& keep)
{
    std::vector<JSON> found = sessions.ordersWhere(keep);
    std::stable_sort(found.begin(), found.end(), [](const JSON& a, const JSON& b) {
        return a["addTime"].stringValue() > b["addTime"].stringValue();
    });
    return found;
}

} // namespace OrderBook
