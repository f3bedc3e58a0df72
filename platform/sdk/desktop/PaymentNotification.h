#pragma once

#include <functional>
#include <optional>
#include <string>

// The payment service's notice to the merchant's server that an order was paid: a form POST of
// "trade_status=TRADE_SUCCESS" to the notification address the order names. The desktop stand-ins
// play the payment service, so they send it once the user approved a payment and return to the
// app only after the server has answered, as a payment app returns once its service has settled
// the order. The server acknowledges a notice with its success envelope (status 0); a notice that
// is not acknowledged is sent again a few times, a second apart, before the payment is given up as
// failed: what the user approved is never reported paid unless the server took it.
class PaymentNotification {
public:
    PaymentNotification() = delete;

    static constexpr int attempts = 3;
    static constexpr double secondsBetweenAttempts = 1.0;
    // How long one notice may wait for the server's answer.
    static constexpr unsigned timeoutSeconds = 10;

    // Sends the notice to `address`; `done` runs once, later on the main queue, with whether the
    // server acknowledged it. Without an address there is no server to tell: nothing is sent and
    // `done` gets true. An address that no server can be told at (it does not parse, is not http or
    // https, or names no host) is sent nothing and gets false: the order names a server that can
    // never hear of the payment, so nothing would be credited.
    static void send(const std::optional<std::string>& address, std::function<void(bool acknowledged)> done);
};
