// Controller /api/UserCenter, recent choices: the games, goods types, areas and servers a user
// bought from lately (history.json) or sold on (the user's listings), and their deletion.
// Deletions last for the run of the service.
#include "service/handlers/Handlers.h"

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "service/HandlerTable.h"

namespace {

// One deleted row of one user: (user, kind "1" sell / "2" buy, server id, goods type, business type).
using DeletedRow = std::tuple<std::string, std::string, std::string, std::string, std::string>;

struct HistoryState {
    std::set<DeletedRow> deleted;
};

DeletedRow keyOf(const std::string& userId, const std::string& kind, const JSON& row)
{
    return { userId, kind, row["serverId"].stringValue(), row["commodityType"].stringValue(),
        row["businessType"].stringValue() };
}

// The places of the user's listings, newest first, each game, goods type, area and server once.
JSON sellHistory(const SessionStore& sessions, const std::string& userId, const HistoryState& state)
{
    JSON rows = JSON::array();
    std::set<DeletedRow> seen;
    for (const JSON& listing : sessions.listings().ofSeller(userId)) {
        JSON row = JSON::object({
            { "gameName", listing["gameName"].stringValue() },
            { "gameid", listing["gameId"].stringValue() },
            { "commodityName", listing["commodityTypeName"].stringValue() },
            { "commodityType", listing["commodityType"].stringValue() },
            { "areaname", listing["areaName"].stringValue() },
            { "areaId", listing["areaId"].stringValue() },
            { "servername", listing["serverName"].stringValue() },
            { "serverId", listing["serverId"].stringValue() },
            { "businessType", std::to_string(listing["businessType"].intValue()) },
            { "images", listing["images"].stringValue() },
        });
        const DeletedRow key = keyOf(userId, "1", row);
        if (!state.deleted.contains(key) && seen.insert(key).second)
            rows.append(std::move(row));
    }
    return rows;
}

} // namespace

void addHistoryHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    auto state = std::make_shared<HistoryState>();
    table.add("/api/UserCenter/GetBuyHistoryGameList", Access::user,
        [state](const ApiRequest& request, ServiceContext& context) {
            const std::string userId = request.userId.value_or("");
            JSON rows = JSON::array();
            for (const JSON& row : context.data.file("history")["buy"].arrayValue()) {
                if (!state->deleted.contains(keyOf(userId, "2", row)))
                    rows.append(row);
            }
            return ServiceReply::success(rows);
        });
    table.add("/api/UserCenter/GetSellHistoryGameList", Access::user,
        [state](const ApiRequest& request, ServiceContext& context) {
            return ServiceReply::success(sellHistory(context.sessions, request.userId.value_or(""), *state));
        });
    table.add("/api/UserCenter/DelHistoryGame", Access::user,
        [state](const ApiRequest& request, ServiceContext&) {
            const std::string kind = request.parameter("type");
            if (kind != "1" && kind != "2")
                return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: type");
            const JSON row = JSON::object({
                { "serverId", request.parameter("server") },
                { "commodityType", request.parameter("commodityType") },
                { "businessType", request.parameter("businessType") },
            });
            state->deleted.insert(keyOf(request.userId.value_or(""), kind, row));
            return ServiceReply::success(JSON::null());
        });
}
