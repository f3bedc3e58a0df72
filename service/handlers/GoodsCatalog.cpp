/*
 * Builds the demo's goods from two JSON documents: games_ gives each game's areas, servers and
 * goods types, and goods_ gives the option groups, services, tags, account picture, points-only
 * prices and the count of goods per server and type. No good is stored; makeGoods derives every
 * field from the server id, type id and index through a seed, so the same documents and inputs
 * give the same good. listPage walks the places a request names, generates their goods, keeps
 * those GoodsQuery matches, sorts them and cuts out one page. listing parses a goods number back
 * into server, type and index and regenerates that good, and numberAt reuses the same generation.
 */
#include "service/handlers/GoodsCatalog.h"

#include <algorithm>
#include <charconv>

#include "platform/foundation/Decimal.h"
#include "service/handlers/GoodsQuery.h"

namespace {

constexpr const char* accountTypeId = "-6";
constexpr const char* currencyTypeId = "1";

// The whole text must be a number, or the fallback is returned: "12a" and "" give the fallback.
int parseInt(std::string_view text, int fallback)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// A stable, spread-out number for a good, so that prices and stocks look varied but never change.
unsigned mix(std::string_view text, int index)
{
    unsigned hash = 2166136261u;
    for (char character : text)
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    // Folds the index into the text's hash, then reduces the result modulo 1000003, so the seed
    // stays below 1000003.
    return (hash ^ static_cast<unsigned>(index) * 2654435761u) % 1000003u;
}

} // namespace

GoodsCatalog::GoodsCatalog(JSON games, JSON goods)
    : games_(std::move(games))
    , goods_(std::move(goods))
{
}

// Linear search that returns a copy of the first game whose id matches.
std::optional<JSON> GoodsCatalog::game(std::string_view gameId) const
{
    for (const auto& candidate : games_.arrayValue()) {
        if (candidate["id"].stringValue() == gameId)
            return candidate;
    }
    return std::nullopt;
}

// An area or server id of "-1" or empty means every area or server. Each result carries copies of
// the game, area and server rows.
std::vector<GoodsCatalog::Place> GoodsCatalog::places(const JSON& gameRow, std::string_view areaId,
    std::string_view serverId) const
{
    std::vector<Place> found;
    for (const auto& area : gameRow["areas"].arrayValue()) {
        if (areaId != "-1" && !areaId.empty() && area["id"].stringValue() != areaId)
            continue;
        for (const auto& server : area["servers"].arrayValue()) {
            if (serverId != "-1" && !serverId.empty() && server["id"].stringValue() != serverId)
                continue;
            found.push_back({ gameRow, area, server });
        }
    }
    return found;
}

JSON GoodsCatalog::makeGoods(const Place& place, const JSON& type, int index) const
{
    const std::string serverId = place.server["id"].stringValue();
    const std::string typeId = type["id"].stringValue();
    // The seed depends only on server id, type id and index, so a good regenerated from its number
    // equals the listed one.
    const unsigned seed = mix(serverId + "_" + typeId, index);
    const bool isAccount = typeId == accountTypeId;
    const bool isCurrency = typeId == currencyTypeId;
    // Accounts cost 5000 plus seed%200000 cents and others 100 plus seed%50000. For seed 123456 an
    // account costs 128456 cents (1284.56) and any other good 23556 cents (235.56), with stock 1 +
    // 123456%200 = 57.
    const std::int64_t cents = isAccount ? 5000 + seed % 200000 : 100 + seed % 50000;
    const int stock = isAccount ? 1 : 1 + static_cast<int>(seed % 200);

    JSON options = JSON::array();
    const JSON groups = goods_["optionGroups"][typeId];
    for (std::size_t group = 0; group < groups.count(); ++group) {
        const JSON choices = groups[group]["filters"];
        // Each group picks the filter at (index + group) modulo the choice count; for index 3,
        // group 1 and three choices, that is choice 1.
        const JSON choice = choices[static_cast<std::size_t>(index + static_cast<int>(group)) % std::max<std::size_t>(1, choices.count())];
        options.append(JSON::object({ { "itemId", groups[group]["itemId"].stringValue() },
            { "optionValue", choice["optionValue"].stringValue() }, { "optionName", choice["optionName"].stringValue() } }));
    }
    JSON services = JSON::array();
    const JSON serviceRows = goods_["services"];
    for (std::size_t service = 0; service < serviceRows.count(); ++service) {
        // Even indexes offer services 0, 2, 4 and so on, odd indexes offer 1, 3 and so on.
        if ((static_cast<std::size_t>(index) + service) % 2 == 0)
            services.append(serviceRows[service]["item"].stringValue());
    }
    JSON icons = JSON::array();
    const JSON tags = goods_["tags"];
    // Every third good (index%3 == 2) has no icons. For index 4 and five tags, the good gets
    // tags[4] and, because 4%4 == 0, also tags[0].
    if (tags.count() > 0 && index % 3 != 2) {
        icons.append(tags[static_cast<std::size_t>(index) % tags.count()]);
        if (index % 4 == 0)
            icons.append(tags[static_cast<std::size_t>(index + 1) % tags.count()]);
    }
    const std::string areaServer = place.area["name"].stringValue() + "/" + place.server["name"].stringValue();
    // listing parses this form back. For "CS101_-6_7" it finds server "101", type "-6" and index
    // 7.
    const std::string number = "CS" + serverId + "_" + typeId + "_" + std::to_string(index);
    // A few goods are sold for points alone, at a whole number of yuan (one point each).
    const auto pointsPrice = Decimal::parse(goods_["pointsOnlyGoods"][number].stringValue());
    // Points-only holds only when the number has an entry that parses as a positive whole value.
    // Such a good takes that value as its price, gets the title suffix and hides the cart.
    const bool pointsOnly = pointsPrice && pointsPrice->integerPart() == *pointsPrice && Decimal() < *pointsPrice;
    const std::string title = place.game["name"].stringValue() + " " + place.server["name"].stringValue() + " "
        + type["name"].stringValue() + " #" + std::to_string(index + 1) + (pointsOnly ? "（K钻专享）" : "");
    const std::string price = (pointsOnly ? *pointsPrice : Decimal::fromCents(cents)).formatted(2);
    return JSON::object({
        { "commodityNo", number },
        { "title", title },
        { "price", price },
        { "stock", std::to_string(stock) },
        { "inputType", !isCurrency },
        { "scale", isCurrency ? "1元=" + std::to_string(100 + seed % 900) + "金\n库存" + std::to_string(stock) + "件" : "" },
        { "icons", icons },
        { "images", isAccount ? goods_["accountPicture"].stringValue() : "" },
        { "gameAreaServer", areaServer },
        { "tradeType", index % 2 == 0 ? "4" : "3" },
        { "services", services },
        { "optionList", options },
        { "published", static_cast<int>(seed % 100000) },
        { "isShowLike", true },
        { "isShowFavorite", isAccount },
        { "isShowCart", !isAccount && !pointsOnly },
        { "isShowPicture", isAccount },
        { "isShowBuy", true },
        { "isOnlyZuan", pointsOnly },
    });
}

// A goodsPerServer of zero or less gives no goods.
std::vector<JSON> GoodsCatalog::goodsOf(const Place& place, const JSON& type) const
{
    const int count = static_cast<int>(goods_["goodsPerServer"].intValue());
    std::vector<JSON> made;
    for (int index = 0; index < count; ++index)
        made.push_back(makeGoods(place, type, index));
    return made;
}

std::optional<JSON> GoodsCatalog::listPage(const ApiRequest& request) const
{
    // Only an unknown game gives no result; an unknown type gives an empty list with totalPage 0.
    auto gameRow = game(request.parameter("gm"));
    if (!gameRow)
        return std::nullopt;
    const std::string typeId = request.parameter("c");
    JSON type;
    // There is no break, so when type ids repeat, the last matching type is used.
    for (const auto& candidate : (*gameRow)["types"].arrayValue()) {
        if (candidate["id"].stringValue() == typeId)
            type = candidate;
    }
    std::vector<JSON> matching;
    if (type.exists()) {
        const GoodsQuery query(request, goods_["services"]);
        for (const auto& place : places(*gameRow, request.parameter("area"), request.parameter("srv"))) {
            for (auto& good : goodsOf(place, type)) {
                if (query.matches(good))
                    matching.push_back(std::move(good));
            }
        }
        // Sorting is done on the whole filtered list before paging. Goods keep their generation
        // order (place, then index) wherever the sort leaves them equal.
        query.sort(matching);
    }
    // An unparsable "ps" counts as 20 and is then held between 1 and 100; an unparsable "p" or one
    // below 1 counts as 1.
    const int pageSize = std::clamp(parseInt(request.parameter("ps"), 20), 1, 100);
    const int page = std::max(1, parseInt(request.parameter("p"), 1));
    const int total = static_cast<int>(matching.size());
    // Rounds up: 45 goods at 20 per page give 3 pages, and page 3 starts at 40 and holds goods 40
    // to 44. A page past the end gets an empty list.
    const int totalPage = (total + pageSize - 1) / pageSize;
    JSON list = JSON::array();
    // page - 1 is widened to long before being multiplied by the page size.
    const long first = static_cast<long>(page - 1) * pageSize;
    for (long index = first; index < total && index < first + pageSize; ++index)
        list.append(matching[static_cast<std::size_t>(index)]);
    return JSON::object({ { "list", list }, { "totalPage", totalPage }, { "isShowDanjia", typeId == currencyTypeId } });
}

std::optional<JSON> GoodsCatalog::optionGroups(std::string_view gameId, std::string_view typeId) const
{
    if (!game(gameId))
        return std::nullopt;
    const JSON groups = goods_["optionGroups"][typeId];
    return groups.isArray() ? groups : JSON::array();
}

std::optional<JSON> GoodsCatalog::services(std::string_view gameId) const
{
    if (!game(gameId))
        return std::nullopt;
    return goods_["services"];
}

std::optional<JSON> GoodsCatalog::goodsByNumber(std::string_view commodityNo) const
{
    auto found = listing(commodityNo);
    if (!found)
        return std::nullopt;
    return found->row;
}

std::optional<GoodsCatalog::Listing> GoodsCatalog::listing(std::string_view commodityNo) const
{
    // Both separators are needed: the server id runs to the first '_', the index follows the last,
    // and the type id is everything between them.
    if (!commodityNo.starts_with("CS"))
        return std::nullopt;
    const std::string_view rest = commodityNo.substr(2);
    const auto firstSeparator = rest.find('_');
    const auto lastSeparator = rest.rfind('_');
    if (firstSeparator == std::string_view::npos || lastSeparator == firstSeparator)
        return std::nullopt;
    const std::string_view serverId = rest.substr(0, firstSeparator);
    const std::string_view typeId = rest.substr(firstSeparator + 1, lastSeparator - firstSeparator - 1);
    const int index = parseInt(rest.substr(lastSeparator + 1), -1);
    // Indexes outside the generated range are refused, so only numbers goodsOf could have produced
    // are found.
    if (serverId.empty() || index < 0 || index >= goods_["goodsPerServer"].intValue())
        return std::nullopt;
    for (const auto& gameRow : games_.arrayValue()) {
        // Searches every area of every game for the server, and takes the first place whose game
        // has the type id.
        for (const auto& place : places(gameRow, "-1", serverId)) {
            for (const auto& type : gameRow["types"].arrayValue()) {
                if (type["id"].stringValue() == typeId)
                    return Listing { makeGoods(place, type, index), place, type, index };
            }
        }
    }
    return std::nullopt;
}

// Regenerates the neighbouring good at index for the same place and type, and returns only its
// number.
std::optional<std::string> GoodsCatalog::numberAt(const Listing& listing, int index) const
{
    if (index < 0 || index >= goods_["goodsPerServer"].intValue())
        return std::nullopt;
    return makeGoods(listing.place, listing.type, index)["commodityNo"].stringValue();
}

// Returns the first server with this id across all games and areas.
std::optional<GoodsCatalog::Place> GoodsCatalog::serverPlace(std::string_view serverId) const
{
    if (serverId.empty())
        return std::nullopt;
    for (const auto& gameRow : games_.arrayValue()) {
        for (const auto& area : gameRow["areas"].arrayValue()) {
            for (const auto& server : area["servers"].arrayValue()) {
                if (server["id"].stringValue() == serverId)
                    return Place { gameRow, area, server };
            }
        }
    }
    return std::nullopt;
}
