#pragma once

#include <string>

#include "app/Expand/MMPlaceholderViewController.h"
#include "platform/foundation/JSON.h"

// The cashier for orders paid with points only, made from its interface file. The opener sets
// model and type before showing it. The payment itself belongs to the checkout issue.
class MMUPayViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "MMUPayViewController";

    MMUPayViewController()
        : MMPlaceholderViewController("收银台", std::string(interfaceName))
    {
    }
    static void registerInterface();

    // The data of the apiOrderGetPayOrderInfo reply.
    JSON model;
    // The order type sent in that request.
    std::string type;
};
