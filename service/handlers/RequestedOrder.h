#pragma once

#include <functional>
#include <optional>

#include "platform/foundation/JSON.h"
#include "service/ServiceContext.h"
#include "service/ServiceReply.h"

class ApiRequest;

// Which side of a trade may act on an order.
enum class OrderSide { buyer, seller, either };

// The order a request names by "orderNo", with the user's part in it, or the refusal to answer.
struct RequestedOrder {
    std::optional<JSON> order;
    std::optional<ServiceReply> refusal;
    bool buyer = false;
};

// The order named by "orderNo" when `accepts` takes it and the user is on a side `side` allows:
// without a number the refusal is 3002 ("缺少订单编号"); an unknown order, one of another kind or
// another user's is 3001 ("订单不存在"), so nobody learns of orders that are not theirs.
RequestedOrder requestedOrder(const ApiRequest& request, const ServiceContext& context, OrderSide side,
    const std::function<bool(const JSON& order)>& accepts);
// The order of any kind named by "orderNo" when the user is its buyer or seller.
RequestedOrder requestedTrade(const ApiRequest& request, const ServiceContext& context);
