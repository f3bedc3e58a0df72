/*
 * Builds each screen's `OrderActionRules` once, as a function-local static, together with the
 * goods-list presets used by "similar goods". The three list rule sets share one pattern:
 * guarantee-trade rows re-buy through the server, and similar goods uses the row's preset. The
 * detail rules use their own code table, the "inputType" test and the record's preset. The
 * returned references stay valid for the whole program, which the dispatcher relies on because it
 * keeps only a reference.
 */
#include "app/Class/Me/Order/OrderActions/OrderActionRules.h"

#include "app/Class/Me/Order/OrderList/OrderRow.h"

namespace {

JSON nameAndId(const std::string& name, const std::string& id)
{
    return JSON::object({ { "name", name }, { "id", id } });
}

bool isGuaranteeTrade(const JSON& row)
{
    // An exact text match on the row's business type; any other or missing name is false.
    return row["businessTypeName"].stringValue() == kGuaranteeTrade;
}

OrderActionRules listRules(std::map<int, OrderAction> codes, bool accountFormForGameAccounts)
{
    OrderActionRules rules;
    rules.codes = std::move(codes);
    rules.rebuysThroughServer = isGuaranteeTrade;
    rules.accountFormForGameAccounts = accountFormForGameAccounts;
    rules.similarGoods = goodsListPresetOfRow;
    return rules;
}

} // namespace

GoodsListPreset goodsListPresetOfRow(const JSON& row)
{
    // The area and server filters carry placeholder names with empty ids. The game filter has an
    // id but no name.
    return {
        nameAndId("游戏大区", ""),
        nameAndId("", row["gameId"].stringValue()),
        nameAndId(row["commodityTypeName"].stringValue(), row["commodityType"].stringValue()),
        nameAndId("服务器", ""),
    };
}

GoodsListPreset goodsListPresetOfOrder(const JSON& record)
{
    // Example: "A>>B>>C" gives area "A" and server "B", since the server is cut at the second
    // separator. "A" gives area "A" and an empty server, and an empty text gives both empty.
    const std::string place = record["serverAndArea"].stringValue();
    const std::size_t separator = place.find(">>");
    const std::string area = place.substr(0, separator);
    std::string server;
    if (separator != std::string::npos) {
        server = place.substr(separator + 2);
        server = server.substr(0, server.find(">>"));
    }
    return {
        nameAndId(area, record["areaId"].stringValue()),
        nameAndId(record["gameName"].stringValue(), record["gameId"].stringValue()),
        nameAndId(record["commodityTypeName"].stringValue(), record["commodityType"].stringValue()),
        nameAndId(server, record["serverId"].stringValue()),
    };
}

namespace {

// The buttons every buyer's list shares: pay, receipt, praise, complaint and similar goods.
std::map<int, OrderAction> buyerCodes(std::initializer_list<std::pair<const int, OrderAction>> more)
{
    std::map<int, OrderAction> codes {
        { 10001, OrderAction::pay },
        { 10002, OrderAction::confirmReceipt },
        { 10003, OrderAction::reportNotReceived },
        { 10004, OrderAction::praise },
        { 10005, OrderAction::complain },
        { 10006, OrderAction::similarGoods },
    };
    // `map::insert` keeps existing keys, so `more` can only add new codes. A duplicate of
    // 10001–10006 would be ignored.
    codes.insert(more);
    return codes;
}

} // namespace

const OrderActionRules& boughtOrderRules()
{
    // Built on the first call; the C++ rules make this first initialisation happen once even
    // across threads.
    static const OrderActionRules rules = listRules(
        buyerCodes({ { 10007, OrderAction::extractAccount }, { 10008, OrderAction::buyAgain } }), true);
    return rules;
}

const OrderActionRules& rechargeOrderRules()
{
    static const OrderActionRules rules = listRules(buyerCodes({ { 10007, OrderAction::buyAgain } }), false);
    return rules;
}

const OrderActionRules& soldOrderRules()
{
    // The sold list builds its own table instead of using `buyerCodes`. It has no buy-again code,
    // so its re-buy settings never come into play.
    static const OrderActionRules rules = listRules(
        {
            { 10001, OrderAction::startDelivery },
            { 10002, OrderAction::praise },
            { 10003, OrderAction::complain },
            { 10004, OrderAction::payoutTime },
        },
        true);
    return rules;
}

const OrderActionRules& orderDetailRules()
{
    static const OrderActionRules rules = [] {
        OrderActionRules detail;
        detail.codes = {
            { 10, OrderAction::pay },
            { 11, OrderAction::similarGoods },
            { 12, OrderAction::buyAgain },
        };
        detail.rebuysThroughServer = [](const JSON& record) { return record["inputType"].intValue() == 0; };
        detail.accountFormForGameAccounts = true;
        detail.similarGoods = goodsListPresetOfOrder;
        return detail;
    }();
    return rules;
}
