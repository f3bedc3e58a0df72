#pragma once

#include "platform/rx/Variable.h"

// What the sold-orders list is opened with: the status tab shown first (0 全部, 1 待发货, 2 已发货,
// 3 已完成, 4 已取消, 5 延时转款).
class MMSellOrderViewModel {
public:
    rx::Variable<int> index { 0 };
};
