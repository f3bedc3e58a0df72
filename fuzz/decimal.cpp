// Money amounts: whatever parses is written and read back to the same value, rounded and
// formatted values read back too, and arithmetic answers or refuses without overflowing. A number
// in exponent form reads as the value its digits have once the point is moved by the exponent,
// worked out here on the digits themselves (leading zeros and exponents of any length included).
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzInput.h"
#include "platform/foundation/Decimal.h"

namespace {

bool isDigits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// What an exponent form ("-0.0012e+5") reads as: the plain text its digits make once the point has
// moved, read by the plain parser; none inside when the value is too large. None outside for a
// text that is not one such form without spaces around it.
std::optional<std::optional<Decimal>> exponentFormValue(std::string_view text)
{
    const auto marker = text.find_first_of("eE");
    if (marker == std::string_view::npos)
        return std::nullopt;
    std::string_view mantissa = text.substr(0, marker);
    std::string_view exponent = text.substr(marker + 1);
    std::string sign;
    if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
        sign = mantissa.front();
        mantissa.remove_prefix(1);
    }
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    bool negativeExponent = false;
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        negativeExponent = exponent.front() == '-';
        exponent.remove_prefix(1);
    }
    if ((whole.empty() && fraction.empty()) || !isDigits(whole) || !isDigits(fraction) || exponent.empty() || !isDigits(exponent))
        return std::nullopt;

    const std::string digits = std::string(whole) + std::string(fraction);
    if (digits.find_first_not_of('0') == std::string::npos)
        return Decimal();
    // The digits are at most a few thousand, so an exponent of ten digits or more moves the point
    // past all of them: the value is far too large, or far below the smallest unit.
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
    if (exponent.size() >= 10)
        return negativeExponent ? std::optional<Decimal>(Decimal()) : std::optional<Decimal>();
    long long shift = 0;
    for (const char digit : exponent)
        shift = shift * 10 + (digit - '0');
    const long long pointAt = static_cast<long long>(whole.size()) + (negativeExponent ? -shift : shift);
    const auto count = static_cast<long long>(digits.size());
    // Every digit 21 places or more behind the point leaves nothing the 18 fraction digits round to;
    // 25 zeros or more after the digits (one of them not zero) make a value past 10^20.
    if (pointAt < -20)
        return Decimal();
    if (pointAt > count + 25)
        return std::optional<Decimal>();
    std::string plain;
    if (pointAt <= 0)
        plain = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    else if (pointAt >= count)
        plain = digits + std::string(static_cast<std::size_t>(pointAt - count), '0');
    else
        plain = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." + digits.substr(static_cast<std::size_t>(pointAt));
    return Decimal::parse(sign + plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [first, second] = fuzzTwoTexts(fuzzText(data, size));
    if (const auto expected = exponentFormValue(first))
        FUZZ_REQUIRE(Decimal::parseScientific(first) == *expected);
    const auto value = Decimal::parse(first);
    if (!value)
        return 0;
    FUZZ_REQUIRE(Decimal::parse(value->description()) == value);
    for (int places : { 0, 2, 18 }) {
        const Decimal rounded = value->rounded(places);
        FUZZ_REQUIRE(Decimal::parse(rounded.description()) == rounded);
        FUZZ_REQUIRE(Decimal::parse(value->formatted(places)) == rounded);
    }
    (void)value->cents();
    (void)value->multipliedByPowerOf10(2);
    (void)value->multipliedBy(100);
    if (const auto other = Decimal::parse(second)) {
        if (const auto sum = value->adding(*other))
            FUZZ_REQUIRE(sum->subtracting(*other) == value);
        (void)value->subtracting(*other);
    }
    return 0;
}
