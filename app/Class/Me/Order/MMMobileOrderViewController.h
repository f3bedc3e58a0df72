#pragma once

#include "app/Class/Me/Order/OrderList/OrderListKindClasses.h"

// The phone-recharge order list "话费订单": the user's phone-credit orders under five status
// tabs, 全部, 未付款, 已付款, 成功 and 已取消. A page of the order centre, which hands it the keyword,
// the days and the history flag of a search.
class MMMobileOrderViewController : public KindOrderViewController<phoneOrderKind> { };

// Its pager, tables and model.
using MMMoblieOrderTableView = KindOrderTableView<phoneOrderKind>;
using MMMobileOrderScrollView = KindOrderScrollView<phoneOrderKind>;
using MMMobileOrderViewModel = KindOrderViewModel<phoneOrderKind>;
