/*
 * Builds the detail record of a listed good from its list row, its place in the catalog and the
 * sample data. All variety between goods is derived from the good's index on its server and the
 * last digit of its number, so a given good looks the same on every run. buyingStatus and the
 * successor number both ask the catalog for the good at the next index, so a relisted good only
 * counts as relisted when that good exists.
 */
#include "service/handlers/ProductRecords.h"

#include "platform/foundation/Decimal.h"
#include "service/OrderPayment.h"

namespace {

// Type ids that change the unit, the trade-scale text and whether points are offered.
constexpr const char* accountTypeId = "-6";
constexpr const char* currencyTypeId = "1";

// Sold (not buyable) and relisted goods, by their index on their server.
bool isSold(int index) { return index % 10 == 9; }
// Index 7, 17, ... is only a candidate; buyingStatus and productRecord also need a good at the
// next index.
bool isRelisted(int index) { return index % 10 == 7; }

// Where a good of the game may be traded: each area, or each server of a game traded across all
// its servers.
std::string areaList(const JSON& game)
{
    // A game traded across servers lists every server of every area; otherwise one bracketed name
    // per area. Two areas of three servers each give six brackets or two.
    const bool everyServer = game["tradedAcrossServers"].boolValue();
    std::string text;
    for (const auto& area : game["areas"].arrayValue()) {
        if (!everyServer) {
            text += "【" + area["name"].stringValue() + "】";
            continue;
        }
        for (const auto& server : area["servers"].arrayValue())
            text += "【" + server["name"].stringValue() + "】";
    }
    return text;
}

std::string remark(int index)
{
    // Index 3, 7, 11, ... has no remark, and this test comes first: index 15 gets none although it
    // is a multiple of 5; index 10 gets the long text, index 6 the short one.
    if (index % 4 == 3)
        return "";
    if (index % 5 == 0)
        return "卖家在线，付款后五分钟内发货。交易方式为当面交易，请在游戏内指定地点等候，收货前请核对数量。"
               "如遇卖家不在线，可联系客服协调处理；未发货可全额退款。本商品支持跨区交易，具体区服见上方列表。";
    return "卖家在线，付款后五分钟内发货。";
}

// The guarantee rows of the services the good offers.
JSON guarantees(const JSON& row, const JSON& services)
{
    JSON rows = JSON::array();
    // For each service the good names, every matching service definition adds a row, its
    // optionName preferred over its title; names without a definition add nothing.
    for (const auto& item : row["services"].arrayValue()) {
        for (const auto& service : services.arrayValue()) {
            if (service["item"].stringValue() != item.stringValue())
                continue;
            const std::string name = service["optionName"].stringValue();
            rows.append(JSON::object({ { "title", name.empty() ? service["title"].stringValue() : name },
                { "remark", service["remark"].stringValue() } }));
        }
    }
    return rows;
}

// What buying the good in points takes, at the one rate the cashiers use; goods sold for points
// alone always offer it, and so does every third good other than an account.
std::string pointsPrice(const JSON& row, const std::string& typeId, int index)
{
    // Index 6 of a non-account type is offered since 6 % 3 == 0; an unparsable price gives "0"
    // even when offered.
    const bool offered = row["isOnlyZuan"].boolValue() || (typeId != accountTypeId && index % 3 == 0);
    const auto price = Decimal::parse(row["price"].stringValue());
    return offered && price ? std::to_string(OrderPayment::pointsFor(*price)) : "0";
}

std::string unitOf(const std::string& typeId)
{
    if (typeId == currencyTypeId)
        return "金";
    return typeId == accountTypeId ? "个" : "件";
}

} // namespace

std::string buyingStatus(const GoodsCatalog& catalog, const GoodsCatalog::Listing& listing)
{
    if (isSold(listing.index))
        return "该商品已售出";
    // Sold takes precedence over relisted; a relisted index without a next good stays buyable.
    if (isRelisted(listing.index) && catalog.numberAt(listing, listing.index + 1))
        return "该商品已重新上架";
    return "";
}

JSON productRecord(const GoodsCatalog& catalog, const GoodsCatalog::Listing& listing, const JSON& goods,
    const JSON& pictures, const ShopperState& shopper)
{
    const JSON& row = listing.row;
    const std::string number = row["commodityNo"].stringValue();
    const std::string typeId = listing.type["id"].stringValue();
    const int index = listing.index;
    const std::string scale = row["scale"].stringValue();
    // Pictures are left out when the number's last character is 2, 5 or 8, since each gives (c -
    // '0') % 3 == 2; an empty number keeps them.
    const bool withPictures = number.empty() || (number.back() - '0') % 3 != 2;
    const auto successor = isRelisted(index) ? catalog.numberAt(listing, index + 1) : std::nullopt;
    JSON credit = JSON::array();
    const JSON icons = goods["sellerCreditIcons"];
    // Takes index % 3 + 1 icons, or fewer when the data has fewer: index 5 takes three, index 3
    // one.
    for (std::size_t icon = 0; icon < icons.count() && icon <= static_cast<std::size_t>(index % 3); ++icon)
        credit.append(icons[icon]);
    const std::string status = buyingStatus(catalog, listing);

    // canBuy is true exactly when the status is empty; selTradeScale shows the first line of a
    // currency's scale text, and otherwise reads as 1件=12.50元 for a price of 12.50.
    return JSON::object({
        { "commodityNo", number },
        { "canBuy", status.empty() },
        { "NewCommodityNo", successor.value_or("") },
        { "statusInfo", status },
        { "kzuanPrice", pointsPrice(row, typeId, index) },
        { "cartCount", shopper.cartCount },
        { "serverId", listing.place.server["id"].stringValue() },
        { "price", row["price"] },
        { "count", row["stock"] },
        { "selTradeScale", typeId == currencyTypeId ? scale.substr(0, scale.find('\n')) : '1' + unitOf(typeId) + "=" + row["price"].stringValue() + "元" },
        { "commodityTypeName", listing.type["name"] },
        { "serverAndArea", row["gameAreaServer"] },
        { "inputType", row["inputType"] },
        { "title", row["title"] },
        { "commodityUnit", unitOf(typeId) },
        { "imgList", withPictures ? pictures : JSON::array() },
        { "unionServerList", index % 2 == 0 ? areaList(listing.place.game) : "" },
        { "unionServer", "可交易区服" },
        { "commodityRemark", remark(index) },
        { "sellerCredit", credit },
        { "creditImg", guarantees(row, goods["services"]) },
        { "optionList", row["optionList"] },
        { "isFavorite", shopper.isFavorite ? 1 : 0 },
    });
}
