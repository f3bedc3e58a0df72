// The goods list's actions: the adverts and retail offers over a list, a product's record (with
// its pictures and options), favourites and the cart.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/handlers/GoodsCatalog.h"

namespace {

GoodsCatalog goodsCatalog(const ServiceContext& context)
{
    return GoodsCatalog(context.data.file("games"), context.data.file("goods"));
}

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

// The product record: the list row with its pictures. Every third product has no pictures.
ServiceReply commodityInfo(const ApiRequest& request, ServiceContext& context)
{
    auto goods = goodsCatalog(context).goodsByNumber(request.parameter("commodityNo"));
    if (!goods)
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    JSON record = *goods;
    const std::string number = request.parameter("commodityNo");
    const bool withPictures = number.empty() || (number.back() - '0') % 3 != 2;
    record.set("imgList", withPictures ? adverts(context)["pictures"] : JSON::array());
    return ServiceReply::success(record);
}

ServiceReply addFavorite(const ApiRequest& request, ServiceContext& context)
{
    if (!goodsCatalog(context).goodsByNumber(request.parameter("CommodityNo")))
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    return ServiceReply::success(JSON::null(), "收藏成功");
}

ServiceReply updateCartCount(const ApiRequest& request, ServiceContext& context)
{
    if (!goodsCatalog(context).goodsByNumber(request.parameter("commodityno")))
        return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
    return ServiceReply::success(JSON::null(), "添加成功");
}

} // namespace

void addProductActionHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Common/GetCommodityADList", Access::guest, commodityAdverts);
    table.add("/api/Commodity/getRetailTop", Access::guest, retailTop);
    table.add("/api/Commodity/commodityInfo", Access::guest, commodityInfo);
    table.add("/api/AppMyFavorite/AddMyFavorite", Access::user, addFavorite);
    table.add("/api/Order/UpdateCommNumber", Access::user, updateCartCount);
}
