#pragma once

#include <optional>
#include <string>

// What the approval dialogs of the payment stand-ins show about an order.
class PaymentOrderText {
public:
    // The subject and amount of a signed Alipay order string ("app_id=...&biz_content=<JSON with
    // subject and total_amount>&..." with percent-encoded values, or the older form with subject
    // and total_fee among the pairs); a shortened copy of the string when it holds neither.
    static std::string describeAlipayOrder(const std::string& orderString);
    // The address the payment service reports the paid order to: the value of the "notify_url"
    // pair of an order string or services text, decoded, whatever it holds; none when the text has
    // no such pair (PaymentNotification decides what an unusable one means).
    static std::optional<std::string> notifyAddress(const std::string& orderString);
    // The first `maximum` characters of `text`, with "…" when it was longer.
    static std::string shortened(const std::string& text, std::size_t maximum);
};
