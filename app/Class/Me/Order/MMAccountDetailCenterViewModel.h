#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the game-account order centre is opened with: the order number, and whether the seller
// looks at it.
class MMAccountDetailCenterViewModel {
public:
    rx::Variable<std::string> orderNo { std::string() };
    bool isSell = false;
};
