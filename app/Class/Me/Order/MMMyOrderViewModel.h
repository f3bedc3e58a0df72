#pragma once

#include <string>

// What the my-orders screen is switched to by others: the kind of orders it shows, by the title
// of that kind ("点卡订单", "话费订单"). The order-centre issue builds the screen's lists on it.
class MMMyOrderViewModel {
public:
    // The kind asked for last; empty while the screen shows its first kind.
    std::string orderKindTitle;

    void switchOrderKind(const std::string& title) { orderKindTitle = title; }
};
