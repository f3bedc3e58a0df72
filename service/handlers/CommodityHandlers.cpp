// Controller /api/Commodity: the game pickers (games, hot games, goods types, areas, servers).
#include "service/handlers/Handlers.h"

#include <optional>

#include "service/GameCatalog.h"
#include "service/HandlerTable.h"

namespace {

GameCatalog catalog(const ServiceContext& context)
{
    return GameCatalog(context.data.file("games"));
}

ServiceReply rowsOrNotFound(const std::optional<JSON>& rows, const char* message)
{
    if (!rows)
        return ServiceReply::failure(ServiceStatus::notFound, message);
    return ServiceReply::success(*rows);
}

ServiceReply gameList(const ApiRequest&, ServiceContext& context)
{
    return ServiceReply::success(catalog(context).gameRows());
}

ServiceReply hotGames(const ApiRequest&, ServiceContext& context)
{
    return ServiceReply::success(catalog(context).hotGameRows());
}

ServiceReply goodsTypes(const ApiRequest& request, ServiceContext& context)
{
    return rowsOrNotFound(catalog(context).goodsTypes(request.parameter("gameId")), "游戏不存在");
}

ServiceReply areas(const ApiRequest& request, ServiceContext& context)
{
    return rowsOrNotFound(catalog(context).areas(request.parameter("gameId")), "游戏不存在");
}

ServiceReply servers(const ApiRequest& request, ServiceContext& context)
{
    return rowsOrNotFound(catalog(context).servers(request.parameter("areaId")), "游戏大区不存在");
}

} // namespace

void addCommodityHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Commodity/getGameList", Access::guest, gameList);
    table.add("/api/Commodity/getHotGames", Access::guest, hotGames);
    table.add("/api/Commodity/getCommodityTypeList", Access::guest, goodsTypes);
    table.add("/api/Commodity/getAreaList", Access::guest, areas);
    table.add("/api/Commodity/getServerList", Access::guest, servers);
    addCommodityListHandlers(table);
    addListingCodeHandlers(table);
}
