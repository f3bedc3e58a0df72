#pragma once

#include <functional>
#include <optional>
#include <string>

// The payment service's notice to the merchant's server that an order was paid: a form POST of
// "trade_status=TRADE_SUCCESS" to the notification address the order names. The desktop stand-ins
// play the payment service, so they send it once the user approved a payment and return to the
// app only after the server has answered (or could not be reached), as a payment app returns once
// its service has settled the order.
class PaymentNotification {
public:
    PaymentNotification() = delete;

    // Sends the notice to `address`; `done` runs once, later on the main queue, whatever the
    // outcome. Without an address nothing is sent and `done` still runs later.
    static void send(const std::optional<std::string>& address, std::function<void()> done);
};
