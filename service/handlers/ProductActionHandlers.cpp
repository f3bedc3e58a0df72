// The goods list's actions: the adverts and retail offers over a list; the product records,
// favourites and cart come with addProductDetailHandlers.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"

namespace {

JSON adverts(const ServiceContext& context)
{
    return context.data.file("adverts");
}

ServiceReply commodityAdverts(const ApiRequest&, ServiceContext& context)
{
    const JSON data = adverts(context);
    return ServiceReply::success(JSON::object({ { "list", data["list"] }, { "listFloat", data["listFloat"] } }));
}

// Two retail offers for any server of any game, numbered after the server.
ServiceReply retailTop(const ApiRequest& request, ServiceContext& context)
{
    JSON rows = JSON::array();
    const auto offers = adverts(context)["retail"].arrayValue();
    for (std::size_t index = 0; index < offers.size(); ++index) {
        JSON row = offers[index];
        row.set("configId", request.parameter("serverid") + std::to_string(index + 1));
        rows.append(row);
    }
    return ServiceReply::success(JSON::object({ { "list", JSON::object({ { "datas", rows } }) } }));
}

} // namespace

void addProductActionHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Common/GetCommodityADList", Access::guest, commodityAdverts);
    table.add("/api/Commodity/getRetailTop", Access::guest, retailTop);
    addProductDetailHandlers(table);
}
