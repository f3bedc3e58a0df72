/*
 * Builds the JSON the account-order centre reads for a game-account order. It maps the OrderBook
 * list status and the order's accountStage to one status code, then adds the field groups each
 * later status needs. It also renders the handed-over account data as escaped HTML. Nothing here
 * keeps state between calls.
 */
#include "service/AccountOrders.h"

#include "service/GameCatalog.h"
#include "service/OrderBook.h"
#include "service/PageTemplates.h"

namespace AccountOrders {

namespace {

constexpr const char* agentName = "小雅";
constexpr const char* agentQQ = "800012345";

// The name of the row with the id in a list of {"id", "name"}; "" when there is none.
std::string nameIn(const std::optional<JSON>& rows, const std::string& id)
{
    if (rows) {
        for (const JSON& row : rows->arrayValue())
            if (row["id"].stringValue() == id)
                return row["name"].stringValue();
    }
    return {};
}

// "game>>area>>server", as the centre's pages show it (with "/").
std::string serverAndArea(const JSON& order, const GameCatalog& games)
{
    const std::string areaId = order["areaId"].stringValue();
    // Unknown game or area ids give empty names, which leaves empty segments between the
    // separators.
    return order["gameName"].stringValue() + ">>" + nameIn(games.areas(order["gameId"].stringValue()), areaId) + ">>"
        + nameIn(games.servers(areaId), order["serverId"].stringValue());
}

// The stage's status code and words; "isSsjt" 1 sends a paid order (code 1) to the trading page.
struct Status {
    int code;
    const char* name;
    int isSsjt = 0;
};

Status statusOf(const JSON& order)
{
    // The list status decides first: unpaid, cancelled and completed orders get their codes
    // whatever accountStage says. Only the other paid orders look at the stage.
    const std::string listed = OrderBook::listStatus(order);
    if (listed == "0")
        return { 0, "待付款" };
    if (listed == "-2")
        return { 5, "交易已取消" };
    if (listed == "2")
        return { 10, "交易完成" };
    const std::string current = stage(order);
    if (current == confirming)
        return { 1, "等待买家确认购买", 1 };
    if (current == handing)
        return { 8, "账号资料已修改，请提取" };
    // This covers the checking stage, including a stage name stage() does not know.
    return { 1, "客服核对中" };
}

} // namespace

bool isAccountOrder(const JSON& order)
{
    return order["type"].stringValue() == OrderBook::goodsOrder && order["commodityType"].stringValue() == "-6";
}

std::string stage(const JSON& order)
{
    const std::string named = order["accountStage"].stringValue();
    // Any other value, a missing field included, reads as checking, so callers only see the three
    // constants.
    return named == confirming || named == handing ? named : checking;
}

JSON infoRecord(const JSON& order, const GameCatalog& games, const std::string& pictureBase)
{
    const Status status = statusOf(order);
    JSON record = JSON::object({
        { "orderStatus", status.code },
        { "statusName", status.name },
        { "isSsjt", status.isSsjt },
        { "orderNo", order["orderNo"].stringValue() },
        { "commodityNo", order["commodityNo"].stringValue() },
        { "title", order["title"].stringValue() },
        { "serverAndArea", serverAndArea(order, games) },
        { "totalPrice", order["orderPrice"].stringValue() },
        { "otherMoney", "" },
        { "ifShowRePay", status.code == 0 },
        // What a message link's order lookup reads to choose the screen.
        { "businessType", order["businessType"].stringValue() },
        { "gameId", order["gameId"].stringValue() },
    });
    // Unpaid and cancelled orders stop here, with no agent or check fields.
    if (status.code == 0 || status.code == 5)
        return record;
    record.set("kefuName", agentName);
    record.set("kefuQQ", agentQQ);
    // An order whose account customer service has not checked yet shows the unchecked layout.
    const bool checked = !order["accountUnchecked"].boolValue();
    record.set("isZlyz", checked ? 1 : 0);
    record.set("imageCutResult", checked ? "截图与账号一致" : "");
    record.set("validateResult", checked ? "账号资料核对无误" : "客服正在核对账号资料，请耐心等待");
    // A paid order still being checked (code 1 without isSsjt) stops before the ID pictures and
    // the confirm and extract flags.
    if (status.code == 1 && status.isSsjt == 0)
        return record;
    // Code 1 here can only be the confirming stage, where the buyer confirms but cannot extract
    // yet; codes 8 and 10 may extract.
    const bool confirmingNow = status.code == 1;
    record.set("idImageList", JSON::array({ pictureBase + "/images/id-front.png", pictureBase + "/images/id-back.png" }));
    record.set("isConfirmBuy", confirmingNow ? 1 : 0);
    record.set("extractAccount", confirmingNow ? 0 : 1);
    record.set("isShowExtract", dataReady(order));
    record.set("changeAccountResult", dataReady(order) ? "登录密码已修改</br>密保手机已换绑为买家手机" : "");
    record.set("isLxkf", status.code == 10 ? 1 : 0);
    return record;
}

bool dataReady(const JSON& order)
{
    const std::string listed = OrderBook::listStatus(order);
    // A handing order counts only at list status "1" or "11"; a completed order counts whatever
    // its stage.
    return listed == "2" || ((listed == "1" || listed == "11") && stage(order) == handing);
}

JSON accountData(const JSON& order, const std::string& helpBase)
{
    const std::string number = order["orderNo"].stringValue();
    // The account takes the order number's last six characters and the password its first four.
    // For example, "9876543210" gives "ks543210" and "Kt9876#pass". Numbers shorter than that are
    // used whole.
    const std::string account = "ks" + number.substr(number.size() > 6 ? number.size() - 6 : 0);
    const std::string content = "<h3>" + PageTemplates::escapeHTML(order["title"].stringValue()) + "</h3>"
        + "<p>游戏账号：" + PageTemplates::escapeHTML(account) + "</p>"
        + "<p>登录密码：Kt" + PageTemplates::escapeHTML(number.substr(0, 4)) + "#pass</p>"
        + "<p>密保手机：已换绑为您的手机</p><p style=\"color:#e5533d\">请尽快登录游戏修改密码。</p>";
    return JSON::object({ { "content", content }, { "goToUrl", helpBase + "/help/account-safety.html" } });
}

} // namespace AccountOrders
