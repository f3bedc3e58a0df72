#pragma once

#include <string>

#include "platform/rx/Variable.h"

// What the cart is opened with: the id of the game server whose items it lists.
class MMCarViewModel {
public:
    rx::Variable<std::string> serviceId { std::string() };
};
