#pragma once

#include "app/Class/Me/Order/OrderList/OrderListKindClasses.h"

// The sold-goods order list "出售的订单": the seller's orders under six status tabs, 全部,
// 待发货, 已发货, 已完成, 已取消 and 延时转款, with the seller's row buttons. Made with the plain
// initialiser; the opener sets viewModel->index (the tab to open) before showing it. Its back
// button goes one level back.
class MMSellOrderViewController : public KindOrderViewController<soldOrderKind> { };

// Its pager, tables and model.
using MMSellOrderTableView = KindOrderTableView<soldOrderKind>;
using MMSellOrderScrollView = KindOrderScrollView<soldOrderKind>;
using MMSellOrderViewModel = KindOrderViewModel<soldOrderKind>;
