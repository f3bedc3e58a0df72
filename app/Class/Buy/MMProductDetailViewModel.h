#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the goods detail screen is opened with: the goods number it loads.
class MMProductDetailViewModel {
public:
    rx::Variable<std::string> commodityNo { std::string() };
};
