#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the goods order detail is opened with: the order number, and whether the buyer looks at it.
class MMOrderDetailViewModel {
public:
    bool isBuy = true;
    rx::Variable<std::string> orderNo { std::string() };
};
