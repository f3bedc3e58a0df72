#pragma once

#include "app/Class/Me/Order/OrderList/OrderListKindClasses.h"

// The game-card order list "点卡订单": the user's top-up card orders under five status tabs,
// 全部, 未付款, 已付款, 成功 and 失败. A page of the order centre, which hands it the keyword, the days,
// the game, area and server and the history flag of a search.
class MMCardOrderViewController : public KindOrderViewController<cardOrderKind> { };

// Its pager, tables and model.
using MMCardOrderTableView = KindOrderTableView<cardOrderKind>;
using MMCardOrderScrollView = KindOrderScrollView<cardOrderKind>;
using MMCardOrderViewModel = KindOrderViewModel<cardOrderKind>;
