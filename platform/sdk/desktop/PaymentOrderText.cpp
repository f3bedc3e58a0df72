#include "platform/sdk/desktop/PaymentOrderText.h"

#include "platform/foundation/JSON.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Text.h"

namespace {

constexpr std::size_t longestShownOrder = 120;

// The order string's pair values by name, decoded; a value that does not decode is kept as written.
JSON orderFields(const std::string& orderString)
{
    JSON fields = JSON::object();
    for (const std::string& pair : Text::components(orderString, "&")) {
        auto equals = pair.find('=');
        if (equals == std::string::npos)
            continue;
        std::string value = pair.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        fields.set(pair.substr(0, equals), PercentEncoding::decode(value).value_or(value));
    }
    return fields;
}

} // namespace

std::string PaymentOrderText::describeAlipayOrder(const std::string& orderString)
{
    JSON fields = orderFields(orderString);
    JSON business = JSON::parse(fields["biz_content"].stringValue()).value_or(JSON());
    std::string subject = business["subject"].stringValue();
    std::string amount = business["total_amount"].stringValue();
    if (subject.empty())
        subject = fields["subject"].stringValue();
    if (amount.empty())
        amount = fields["total_fee"].stringValue();

    if (subject.empty() && amount.empty())
        return "订单：" + shortened(orderString, longestShownOrder);
    std::string text;
    if (!subject.empty())
        text += "商品：" + shortened(subject, longestShownOrder) + "\n";
    if (!amount.empty())
        text += "金额：¥" + shortened(amount, 20) + "\n";
    return text;
}

std::optional<std::string> PaymentOrderText::notifyAddress(const std::string& orderString)
{
    const JSON address = orderFields(orderString)["notify_url"];
    if (!address.exists())
        return std::nullopt;
    return address.stringValue();
}

std::string PaymentOrderText::shortened(const std::string& text, std::size_t maximum)
{
    if (Text::characterCount(text) <= maximum)
        return text;
    return Text::prefixCharacters(text, maximum) + "…";
}
