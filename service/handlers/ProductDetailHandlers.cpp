// The product detail's endpoints: the product record, the favourites and the cart, checked as the
// marketplace checks them (a user for favourites and the cart, a listed good, the cart's limits).
#include "service/handlers/Handlers.h"

#include "platform/foundation/Text.h"
#include "service/HandlerTable.h"
#include "service/handlers/GoodsCatalog.h"
#include "service/handlers/ProductRecords.h"

namespace {

// The favourite type of goods.
constexpr const char* goodsFavoriteType = "1";
// The removal type of all favourites.
constexpr const char* allFavoritesType = "0";
// The status of a cart change the server refuses; its data carries the current figures.
constexpr int cartChangeRefused = -200006;

GoodsCatalog goodsCatalog(const ServiceContext& context)
{
    return GoodsCatalog(context.data.file("games"), context.data.file("goods"));
}

ServiceReply unknownGoods()
{
    return ServiceReply::failure(ServiceStatus::notFound, "商品不存在");
}

ServiceReply commodityInfo(const ApiRequest& request, ServiceContext& context)
{
    const GoodsCatalog catalog = goodsCatalog(context);
    auto listing = catalog.listing(request.parameter("commodityNo"));
    if (!listing)
        return unknownGoods();
    ShopperState shopper;
    if (request.userId) {
        shopper.cartCount = context.sessions.carts().count(*request.userId);
        shopper.isFavorite = context.sessions.favorites().contains(*request.userId, listing->row["commodityNo"].stringValue());
    }
    return ServiceReply::success(
        productRecord(catalog, *listing, context.data.file("goods"), context.data.file("adverts")["pictures"], shopper));
}

// Adds one goods number, or several joined with ";" (the guest favourites a user brings along);
// numbers of goods no longer listed are skipped.
ServiceReply addFavorite(const ApiRequest& request, ServiceContext& context)
{
    const GoodsCatalog catalog = goodsCatalog(context);
    bool added = false;
    for (const auto& number : Text::components(request.parameter("CommodityNo"), ";")) {
        if (number.empty() || !catalog.listing(number))
            continue;
        context.sessions.favorites().add(*request.userId, number);
        added = true;
    }
    if (!added)
        return unknownGoods();
    return ServiceReply::success(JSON::null(), "收藏成功");
}

// Removes one favourite (type 1), or all of them (type 0, with an empty goods number).
ServiceReply deleteFavorite(const ApiRequest& request, ServiceContext& context)
{
    const std::string number = request.parameter("CommodityNo");
    const std::string type = request.parameter("type");
    if (type == allFavoritesType && request.hasParameter("CommodityNo") && number.empty()) {
        context.sessions.favorites().removeAll(*request.userId);
        return ServiceReply::success(JSON::null(), "清空成功");
    }
    if (number.empty() || type != goodsFavoriteType)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: CommodityNo/type");
    if (!context.sessions.favorites().remove(*request.userId, number))
        return ServiceReply::failure(ServiceStatus::notFound, "该商品不在收藏中");
    return ServiceReply::success(JSON::null(), "取消收藏成功");
}

// Changes the count of a good in the user's cart by "commoditynumber" (1 adds one). The reply
// carries the cart's number of goods and the entry's count and limit (the good's stock), also
// when the change is refused.
ServiceReply updateCommNumber(const ApiRequest& request, ServiceContext& context)
{
    auto listing = goodsCatalog(context).listing(request.parameter("commodityno"));
    if (!listing)
        return unknownGoods();
    const auto delta = request.integerParameter("commoditynumber");
    const std::string serverId = request.parameter("serverid");
    if (!delta || *delta == 0 || serverId.empty())
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: serverid/commoditynumber");
    const int stock = static_cast<int>(listing->row["stock"].intValue());
    auto& carts = context.sessions.carts();
    // The cart groups goods by the server they are listed on, whichever list they were added from.
    const auto change = carts.change(*request.userId, listing->row["commodityNo"].stringValue(),
        listing->place.server["id"].stringValue(), *delta, stock);
    const JSON figures = JSON::object({
        { "cartCount", carts.count(*request.userId) },
        { "choicenumber", change.choiceNumber },
        { "number", stock },
    });
    switch (change.outcome) {
    case ShoppingCarts::Outcome::changed:
        return ServiceReply::success(figures, "添加成功");
    case ShoppingCarts::Outcome::overLimit:
        return ServiceReply::failure(cartChangeRefused, "超出可购买数量", figures);
    case ShoppingCarts::Outcome::belowOne:
        return ServiceReply::failure(cartChangeRefused, "购买数量不能少于1", figures);
    case ShoppingCarts::Outcome::cartFull:
        return ServiceReply::failure(cartChangeRefused, "购物车已满", figures);
    }
    return ServiceReply::failure(cartChangeRefused, "购物车已满", figures);
}

} // namespace

void addProductDetailHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/Commodity/commodityInfo", Access::guest, commodityInfo);
    table.add("/api/AppMyFavorite/AddMyFavorite", Access::user, addFavorite);
    table.add("/api/AppMyFavorite/DelMyFavorite", Access::user, deleteFavorite);
    table.add("/api/Order/UpdateCommNumber", Access::user, updateCommNumber);
}
