#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// The screen an order's actions run from: an order list or an order detail.
class OrderActionHost {
public:
    virtual ~OrderActionHost() = default;

    // The screen that shows the waiting HUD and toasts and from which the next screens are shown;
    // none once it has gone (replies then change nothing on screen).
    virtual std::shared_ptr<UIViewController> orderActionScreen() const = 0;
    // The server accepted an action on the order: `flag` ("ifShowRePay" after a payment,
    // "ifShowGet" after confirming or reporting receipt, "ifShowZan" after praise or a complaint)
    // no longer holds, and the buttons it offered go.
    virtual void orderActionDidClearFlag(const JSON& order, const std::string& flag) = 0;
};
