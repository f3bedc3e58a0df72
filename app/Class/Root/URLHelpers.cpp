#include "app/Class/Root/URLHelpers.h"

#include <algorithm>
#include <optional>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/Digest.h"
#include "platform/foundation/Regex.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"

namespace {

constexpr std::string_view urlPattern
    = "((http[s]{0,1}|ftp)://[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)|"
      "(www.[a-zA-Z0-9\\.\\-]+\\.([a-zA-Z]{2,4})(:\\d+)?(/[a-zA-Z0-9\\.\\-~!@#$%^&*+?:_/=<>]*)?)";

// A plain decimal number, however large: what Decimal cannot hold is still a number the user typed.
// ASCII digits only, on the text trimmed as Decimal trims it: the regex engine's \\d and \\s would
// also take full-width and other scripts' digits and a vertical tab. Matched against the whole text:
// "$" would also match before a final line break, vertical tab or NEL.
constexpr std::string_view plainNumberPattern = "[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)";

const Decimal largestCents = Decimal::fromInteger(99'999'999);
const Decimal smallestCents = Decimal::fromInteger(100);

RechargeAmountCheck tooLarge()
{
    return { RechargeAmountCheck::tooLarge, "最大充值金额为999999元" };
}

RechargeAmountCheck tooSmall()
{
    return { RechargeAmountCheck::tooSmall, "最小充值金额为1元" };
}

} // namespace

std::string getParameter(std::string_view name, std::string_view url)
{
    // The key must start the text or follow "?" or "&", so that "id" does not match "orderid".
    const std::string pattern = "(?:^|[?&])" + Regex::escape(name) + "=([^&]*)";
    return Regex::firstCapture(pattern, url, Regex::Options::CaseInsensitive).value_or("");
}

std::vector<std::string> findURLs(std::string_view text)
{
    static const std::optional<Regex> expression = Regex::create(urlPattern, Regex::Options::CaseInsensitive);
    if (!expression)
        return {};
    return expression->allMatches(text);
}

std::string md5Data(std::string_view data)
{
    return Digest::md5(data);
}

std::string hexString(std::string_view data)
{
    return Digest::hexString(data);
}

bool hasURLScheme(std::string_view url, std::string_view scheme)
{
    if (scheme.empty())
        return false;
    const auto parsed = URL::fromEngineString(url);
    // Schemes are ASCII: letters match in either case, nothing else is folded.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return parsed && parsed->scheme().size() == scheme.size()
        && std::equal(scheme.begin(), scheme.end(), parsed->scheme().begin(),
            [&](char a, char b) { return lower(a) == lower(b); });
}

std::string appendingQuery(std::string_view url, const FormParameters& items)
{
    return FormEncoding::appendQuery(url, FormEncoding::encode(items));
}

RechargeAmountCheck validateRechargeAmount(std::string_view amount)
{
    const std::optional<Decimal> yuan = Decimal::parse(amount);
    if (!yuan) {
        const std::string trimmed = Text::trimmed(amount);
        if (!Regex::matchesWhole(plainNumberPattern, trimmed))
            return { RechargeAmountCheck::notANumber, "请输入有效的数字" };
        // Too many digits to hold: far above the limit, or far below it when negative.
        return trimmed.starts_with('-') ? tooSmall() : tooLarge();
    }
    const std::optional<Decimal> cents = yuan->multipliedByPowerOf10(2);
    if (!cents)
        return yuan->isNegative() ? tooSmall() : tooLarge();
    const Decimal roundedCents = cents->rounded(2);
    if (roundedCents > largestCents)
        return tooLarge();
    if (roundedCents >= smallestCents)
        return { RechargeAmountCheck::valid, roundedCents.integerPart().description() };
    return tooSmall();
}
