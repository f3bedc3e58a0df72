#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the game-account detail screen is opened with: the goods number it loads.
class MMAccountDetailViewModel {
public:
    rx::Variable<std::string> commodityNo { std::string() };
};
