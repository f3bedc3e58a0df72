#include "service/OrderDetails.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "service/GameCatalog.h"
#include "service/OrderBook.h"
#include "service/OrderPayment.h"

namespace OrderDetails {

namespace {

constexpr const char* timePattern = "yyyy-MM-dd HH:mm:ss";

bool isCancelled(const JSON& order)
{
    return order["progress"].stringValue() == "cancelled";
}

std::string nameWithId(const std::optional<JSON>& rows, const std::string& id)
{
    if (!rows)
        return "";
    for (const auto& row : rows->arrayValue())
        if (row["id"].stringValue() == id)
            return row["name"].stringValue();
    return "";
}

// "area>>server", as the detail shows where the goods are.
std::string placeOf(const JSON& order, const GameCatalog& games)
{
    const std::string area = nameWithId(games.areas(order["gameId"].stringValue()), order["areaId"].stringValue());
    const std::string server = nameWithId(games.servers(order["areaId"].stringValue()), order["serverId"].stringValue());
    if (area.empty() && server.empty())
        return "";
    return area + ">>" + server;
}

// The moment `minutes` after the order was placed, as the log writes it.
std::string placedPlus(const JSON& order, double minutes)
{
    const auto placed = OrderBook::placedAt(order);
    return placed ? placed->addingTimeInterval(minutes * 60).format(timePattern) : order["addTime"].stringValue();
}

// "3小时25分" of a span in seconds.
std::string hoursAndMinutes(double seconds)
{
    const auto minutes = static_cast<long>(std::ceil(seconds / 60));
    return std::to_string(minutes / 60) + "小时" + std::to_string(minutes % 60) + "分";
}

int goodsStatus(const JSON& order)
{
    const std::string status = OrderBook::listStatus(order);
    if (status == "0")
        return 0;
    if (status == "1")
        return 1;
    if (status == "11")
        return order["notReceived"].boolValue() ? 3 : 4;
    if (status == "2")
        return 2;
    return 5;
}

struct StatusTexts {
    std::string name;
    std::string description;
    std::string leftTimes;
};

StatusTexts goodsStatusTexts(const JSON& order, int status, const Date& now)
{
    switch (status) {
    case 0: {
        const auto placed = OrderBook::placedAt(order);
        const double left = placed ? placed->timeIntervalSince1970() + paymentWindowSeconds - now.timeIntervalSince1970() : 0;
        if (left <= 0)
            return { "待付款", "付款期限已到，订单即将关闭", "" };
        return { "待付款", "内完成付款，超时订单将自动取消", "请在" + hoursAndMinutes(left) };
    }
    case 1:
        return { "待发货", "内卖家未发货可申请退款<br/>请留意游戏内的<b>交易消息</b>",
            "<font color=\"#FD6F22\">" + hoursAndMinutes(paymentWindowSeconds) + "</font>" };
    case 4:
        return { "待确认收货", "卖家已发货，请登录游戏查收后确认收货", "" };
    case 3:
        return { "客服处理中", "您已反馈未收到货，客服将尽快与您联系", "" };
    case 2:
        return { "交易成功", "交易已完成，感谢您的支持", "" };
    default:
        return { "已取消", "订单已取消", "" };
    }
}

// Whether the viewer has praised or complained about the trade already.
bool hasRated(const JSON& order, bool buyer)
{
    return buyer ? order["buyerPraised"].boolValue() || order["buyerComplained"].boolValue()
                 : order["sellerPraised"].boolValue() || order["sellerComplained"].boolValue();
}

} // namespace

JSON goodsOrderInfo(const JSON& order, const std::string& viewerId, const GameCatalog& games, const Date& now)
{
    const bool buyer = order["userId"].stringValue() == viewerId;
    const int status = goodsStatus(order);
    const StatusTexts texts = goodsStatusTexts(order, status, now);
    JSON record = JSON::object();
    for (const char* key : { "orderNo", "title", "gameName", "gameId", "commodityTypeName", "commodityType", "areaId", "serverId",
             "commodityNo" })
        record.set(key, order[key].stringValue());
    record.set("businessType", order["businessType"].stringValue());
    record.set("orderStatus", status);
    record.set("statusName", texts.name);
    record.set("statusName1", texts.description);
    record.set("leftTimes", texts.leftTimes);
    record.set("tradePosition", order["tradePosition"].exists() ? order["tradePosition"].stringValue() : "游戏内交易所，卖家将邮寄至收货角色");
    record.set("roleNameTitle", "收货角色");
    record.set("roleName", order["roleName"].exists() ? order["roleName"].stringValue() : "江湖少侠");
    record.set("serverAndArea", placeOf(order, games));
    record.set("totalPrice", order["orderPrice"].doubleValue());
    record.set("orderNumber", order["quantity"].exists() ? order["quantity"].stringValue() : "1");
    // Buying again goes through the re-buy request for guarantee trades; other goods open their page.
    record.set("inputType", order["businessTypeName"].stringValue() == "担保交易" ? 0 : 1);
    const bool rated = hasRated(order, buyer);
    record.set("ifShowRePay", buyer && status == 0);
    record.set("ifShowOther", buyer && status == 5);
    record.set("ifShowReBuy", buyer && status == 2 && rated);
    record.set("ifShowZan", status == 2 && !rated);
    return record;
}

JSON goodsOrderLog(const JSON& order)
{
    JSON log = JSON::array();
    // A step taken in this run carries its own time under `recorded`; the sample orders' steps
    // are dated so many minutes after the order was placed.
    const auto add = [&](const std::string& text, double minutes, const char* recorded = nullptr) {
        const bool known = recorded && order[recorded].isString();
        log.append(JSON::object({ { "contentText", text },
            { "addTime", known ? order[recorded].stringValue() : placedPlus(order, minutes) } }));
    };
    add("订单已提交，等待买家付款", 0);
    if (!OrderPayment::isPaid(order)) {
        if (isCancelled(order))
            add("订单超时未付款，已自动关闭", paymentWindowSeconds / 60);
        return log;
    }
    add("买家已付款，等待卖家发货", 3, paidTimeKey);
    if (isCancelled(order)) {
        add("卖家未能发货，货款已退回买家账户", 120);
        return log;
    }
    const std::string progress = order["progress"].stringValue();
    if (progress == "11" || progress == "2")
        add("卖家已发货，请登录游戏查收", 45, deliveredTimeKey);
    if (order["notReceived"].boolValue())
        add("买家反馈未收到货，客服已介入处理", 90, notReceivedTimeKey);
    if (progress == "2")
        add("买家已确认收货，交易完成", 60, completedTimeKey);
    return log;
}

void recordStepTime(JSON& order, const char* key)
{
    order.set(key, Date::now().format(timePattern));
}

JSON cardOrderInfo(const JSON& order, const GameCatalog& games)
{
    const std::string status = OrderBook::listStatus(order);
    int code = 0;
    std::string name = "处理中";
    if (isCancelled(order)) {
        code = 5;
        name = "已取消";
    } else if (status == "2") {
        code = 2;
        name = "待付款";
    } else if (status == "1") {
        code = 1;
        name = "交易成功";
    } else if (status == "3") {
        code = 3;
        name = "交易失败";
    }
    const std::string place = placeOf(order, games);
    return JSON::object({
        { "sequence", order["sequence"].intValue() },
        { "gameAccount", order["gameAccount"].exists() ? order["gameAccount"].stringValue() : "jianghu" + order["orderNo"].stringValue() },
        { "areaServer", place.empty() ? std::string("全区全服") : place.substr(0, place.find(">>")) + "/" + place.substr(place.find(">>") + 2) },
        { "title", order["title"].stringValue() },
        { "number", order["quantity"].exists() ? order["quantity"].intValue() : 1 },
        { "statusName", name },
        { "price", order["orderPrice"].doubleValue() },
        { "status", code },
    });
}

JSON phoneOrderInfo(const JSON& order)
{
    const std::string status = OrderBook::listStatus(order);
    int code = 1;
    std::string name = "充值中";
    std::string reason;
    if (status == "4") {
        code = 4;
        name = "已取消";
        reason = "超时未付款，订单已关闭";
    } else if (status == "0") {
        code = 0;
        name = "待付款";
    } else if (status == "3") {
        code = 5;
        name = "充值成功";
    }
    // The sample titles end with the masked number: "话费充值 30元 138****5678".
    const std::string title = order["title"].stringValue();
    const std::size_t lastSpace = title.rfind(' ');
    JSON record = JSON::object({
        { "orderNo", order["orderNo"].stringValue() },
        { "title", title },
        { "number", order["quantity"].exists() ? order["quantity"].stringValue() : "1" },
        { "parValue", order["parValue"].exists() ? order["parValue"].doubleValue() : order["orderPrice"].doubleValue() },
        { "orderPrice", order["orderPrice"].doubleValue() },
        { "statusName", name },
        { "cancelReason", reason },
        { "status", code },
    });
    if (lastSpace != std::string::npos)
        record.set("phone", title.substr(lastSpace + 1));
    return record;
}

JSON videoOrderInfo(const JSON& order)
{
    int code = 1;
    std::string name = "等待发放激活码";
    const std::string progress = order["progress"].stringValue();
    if (isCancelled(order)) {
        code = 4;
        name = "已取消";
    } else if (!OrderPayment::isPaid(order)) {
        code = 0;
        name = "待付款";
    } else if (progress == "2" || progress == "11") {
        code = 2;
        name = "激活码已发放";
    }
    JSON record = JSON::object({
        { "orderNo", order["orderNo"].stringValue() },
        { "title", order["title"].stringValue() },
        { "number", order["quantity"].exists() ? order["quantity"].stringValue() : "1" },
        { "orderPrice", order["orderPrice"].doubleValue() },
        { "statusName", name },
        { "status", code },
    });
    if (code == 2) {
        const std::string number = order["orderNo"].stringValue();
        const std::string tail = number.size() > 6 ? number.substr(number.size() - 6) : number;
        record.set("stockContent", "VIP" + tail + "A|VIP" + tail + "B||激活地址:" + std::string(activationAddress) + "?order=" + number);
    }
    return record;
}

} // namespace OrderDetails
