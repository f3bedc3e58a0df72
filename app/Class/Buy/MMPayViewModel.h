#pragma once

#include <string>

#include "platform/foundation/JSON.h"

// What the cashier for outside payment and balance is opened with.
class MMPayViewModel {
public:
    // The data of the apiOrderGetPayOrderInfo reply.
    JSON model;
    // The order type sent in that request.
    std::string type;
};
