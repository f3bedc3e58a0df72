#pragma once

#include "app/Class/Me/Order/OrderList/OrderListKindClasses.h"

// The bought-goods order list: the buyer's goods orders (consignment, guarantee and game-account
// trades) under six status tabs, 全部, 待付款, 待发货, 待确认, 已完成 and 已取消. A page of the order centre,
// which sets viewModel->index (the tab to open) before its view loads and hands it the search's
// filter.
class MMBuyOrderViewController : public KindOrderViewController<boughtOrderKind> { };

// Its pager, tables and model.
using MMBuyOrderTableView = KindOrderTableView<boughtOrderKind>;
using MMBuyOrderScrollView = KindOrderScrollView<boughtOrderKind>;
using MMBuyOrderViewModel = KindOrderViewModel<boughtOrderKind>;
