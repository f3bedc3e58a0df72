// Controller /api/Commodity, the goods list's share: the goods list itself and the filter screen's
// option groups and services.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/handlers/GoodsCatalog.h"

namespace {

GoodsCatalog goodsCatalog(const ServiceContext& context)
{
    return GoodsCatalog(context.data.file("games"), context.data.file("goods"));
}

ServiceReply orUnknownGame(const std::optional<JSON>& data)
{
    if (!data)
        return ServiceReply::failure(ServiceStatus::notFound, "游戏不存在");
    return ServiceReply::success(*data);
}

ServiceReply goodsList(const ApiRequest& request, ServiceContext& context)
{
    return orUnknownGame(goodsCatalog(context).listPage(request));
}

ServiceReply optionGroups(const ApiRequest& request, ServiceContext& context)
{
    return orUnknownGame(goodsCatalog(context).optionGroups(request.parameter("gameId"), request.parameter("commodityType")));
}

ServiceReply goodsServices(const ApiRequest& request, ServiceContext& context)
{
    return orUnknownGame(goodsCatalog(context).services(request.parameter("gameId")));
}

} // namespace

void addCommodityListHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Commodity/getCommodityList", Access::guest, goodsList);
    table.add("/api/Commodity/getAccountFilter", Access::guest, optionGroups);
    table.add("/api/Commodity/getCommoditySevice", Access::guest, goodsServices);
}
