#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the game-account trade order screen is opened with: the order number, and the side
// (false: the buyer's).
class MMAccountDetailCenterViewModel {
public:
    rx::Variable<std::string> orderNo { std::string() };
    bool isSell = false;
};
