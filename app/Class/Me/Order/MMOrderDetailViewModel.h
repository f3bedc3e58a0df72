#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the goods order detail is opened with: the side it is seen from, then the order number.
class MMOrderDetailViewModel {
public:
    // True shows the buyer's view and buttons.
    bool isBuy = false;
    rx::Variable<std::string> orderNo { std::string() };
};
