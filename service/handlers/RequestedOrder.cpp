#include "service/handlers/RequestedOrder.h"

#include "service/ApiRequest.h"

RequestedOrder requestedOrder(const ApiRequest& request, const ServiceContext& context, OrderSide side,
    const std::function<bool(const JSON& order)>& accepts)
{
    const std::string orderNo = request.parameter("orderNo");
    if (orderNo.empty())
        return { std::nullopt, ServiceReply::failure(ServiceStatus::missingParameter, "缺少订单编号") };
    const auto order = context.sessions.order(orderNo);
    const std::string userId = request.userId.value_or("");
    const bool buyer = order && (*order)["userId"].stringValue() == userId;
    const bool seller = order && (*order)["sellerId"].stringValue() == userId;
    const bool onSide = side == OrderSide::buyer ? buyer : side == OrderSide::seller ? seller : buyer || seller;
    if (!order || !accepts(*order) || !onSide)
        return { std::nullopt, ServiceReply::failure(ServiceStatus::notFound, "订单不存在") };
    return { order, std::nullopt, buyer };
}

RequestedOrder requestedTrade(const ApiRequest& request, const ServiceContext& context)
{
    return requestedOrder(request, context, OrderSide::either, [](const JSON&) { return true; });
}
