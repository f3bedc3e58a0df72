#include "platform/foundation/Decimal.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/foundation/Text.h"

namespace {

__extension__ using Units = __int128;
__extension__ using UnsignedUnits = unsigned __int128;

constexpr Units powerOf10(int exponent)
{
    Units result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

constexpr Units unitsPerOne = powerOf10(Decimal::maximumFractionDigits);
// Values stay within 10^38 units (integer parts up to 10^20), which leaves the 128 bits room for
// any rounding step without overflow. The bound itself is a value: rounding a value below it may
// reach it, and parsing must read back whatever rounding and formatting give.
constexpr Units unitsLimit = powerOf10(38);

bool inRange(Units units)
{
    return units <= unitsLimit && units >= -unitsLimit;
}

// value / divisor, rounded half away from zero; divisor > 0.
Units divideRounded(Units value, Units divisor)
{
    Units quotient = value / divisor;
    Units remainder = value % divisor;
    Units magnitude = remainder < 0 ? -remainder : remainder;
    if (magnitude * 2 >= divisor)
        quotient += value < 0 ? -1 : 1;
    return quotient;
}

std::string digitsOf(UnsignedUnits value, std::size_t minimumWidth = 1)
{
    std::string digits;
    while (value > 0 || digits.size() < minimumWidth) {
        digits += static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// The signed integer part and all 18 fraction digits of a value.
std::pair<std::string, std::string> wholeAndFractionDigits(Units units)
{
    UnsignedUnits magnitude = units < 0 ? static_cast<UnsignedUnits>(-units) : static_cast<UnsignedUnits>(units);
    auto perOne = static_cast<UnsignedUnits>(unitsPerOne);
    std::string whole = digitsOf(magnitude / perOne);
    if (units < 0)
        whole.insert(whole.begin(), '-');
    return { whole, digitsOf(magnitude % perOne, Decimal::maximumFractionDigits) };
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

Decimal Decimal::fromInteger(std::int64_t value)
{
    return Decimal(static_cast<Units>(value) * unitsPerOne);
}

Decimal Decimal::fromCents(std::int64_t cents)
{
    return Decimal(static_cast<Units>(cents) * powerOf10(maximumFractionDigits - 2));
}

std::optional<Decimal> Decimal::parse(std::string_view untrimmed)
{
    std::string trimmedText = Text::trimmed(untrimmed);
    std::string_view text = trimmedText;
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t point = text.find('.');
    std::string_view integerDigits = text.substr(0, point);
    std::string_view fractionDigits = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;
    if (!std::all_of(integerDigits.begin(), integerDigits.end(), isDigit) || !std::all_of(fractionDigits.begin(), fractionDigits.end(), isDigit))
        return std::nullopt;

    Units whole = 0;
    for (char digit : integerDigits) {
        whole = whole * 10 + (digit - '0');
        if (whole > unitsLimit / unitsPerOne)
            return std::nullopt;
    }
    Units units = whole * unitsPerOne;
    for (std::size_t index = 0; index < fractionDigits.size() && index < maximumFractionDigits; ++index)
        units += (fractionDigits[index] - '0') * powerOf10(maximumFractionDigits - 1 - static_cast<int>(index));
    // The first digit past what is kept decides the rounding: 5 or more is at least a half.
    if (fractionDigits.size() > maximumFractionDigits && fractionDigits[maximumFractionDigits] >= '5')
        units += 1;
    if (!inRange(units))
        return std::nullopt;
    return Decimal(negative ? -units : units);
}

std::optional<Decimal> Decimal::parseScientific(std::string_view untrimmed)
{
    const std::string trimmedText = Text::trimmed(untrimmed);
    const std::string_view text = trimmedText;
    const std::size_t marker = text.find_first_of("eE");
    if (marker == std::string_view::npos)
        return parse(text);
    // The mantissa: an optional sign, digits with at most one point, at least one digit.
    std::string_view mantissa = text.substr(0, marker);
    std::string sign;
    if (!mantissa.empty() && (mantissa.front() == '-' || mantissa.front() == '+')) {
        sign = mantissa.front() == '-' ? "-" : "";
        mantissa.remove_prefix(1);
    }
    const std::size_t point = mantissa.find('.');
    const std::string_view integerDigits = mantissa.substr(0, point);
    const std::string_view fractionDigits = point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    if ((integerDigits.empty() && fractionDigits.empty()) || !std::all_of(integerDigits.begin(), integerDigits.end(), isDigit)
        || !std::all_of(fractionDigits.begin(), fractionDigits.end(), isDigit))
        return std::nullopt;
    std::string_view exponentText = text.substr(marker + 1);
    bool negativeExponent = false;
    if (!exponentText.empty() && (exponentText.front() == '+' || exponentText.front() == '-')) {
        negativeExponent = exponentText.front() == '-';
        exponentText.remove_prefix(1);
    }
    if (exponentText.empty() || !std::all_of(exponentText.begin(), exponentText.end(), isDigit))
        return std::nullopt;

    // The digits without leading zeros, and where the point stands in them once the exponent has
    // moved it.
    std::string digits = std::string(integerDigits) + std::string(fractionDigits);
    const std::size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
    if (leadingZeros == digits.size())
        return Decimal();
    digits.erase(0, leadingZeros);
    long long pointAt = static_cast<long long>(integerDigits.size()) - static_cast<long long>(leadingZeros);
    // Exponents that move the point past any held value are cut short: the value is too large, or
    // rounds to zero. The point may start far from the digits (a long integer part, or many zeros
    // in front of the fraction's digits), so the exponent is read until it is sure to pass
    // `farEnough` from there.
    constexpr long long farEnough = 100;
    const long long cutShort = std::abs(pointAt) + farEnough + 1;
    long long exponent = 0;
    for (char digit : exponentText) {
        exponent = exponent * 10 + (digit - '0');
        if (exponent > cutShort)
            break;
    }
    pointAt += negativeExponent ? -exponent : exponent;
    if (pointAt > farEnough)
        return std::nullopt;
    if (pointAt < -farEnough)
        return Decimal();
    std::string plain;
    if (pointAt <= 0)
        plain = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    else if (static_cast<std::size_t>(pointAt) >= digits.size())
        plain = digits + std::string(static_cast<std::size_t>(pointAt) - digits.size(), '0');
    else
        plain = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." + digits.substr(static_cast<std::size_t>(pointAt));
    return parse(sign + plain);
}

std::optional<Decimal> Decimal::adding(const Decimal& other) const
{
    Units sum = 0;
    if (__builtin_add_overflow(units_, other.units_, &sum) || !inRange(sum))
        return std::nullopt;
    return Decimal(sum);
}

std::optional<Decimal> Decimal::subtracting(const Decimal& other) const
{
    Units difference = 0;
    if (__builtin_sub_overflow(units_, other.units_, &difference) || !inRange(difference))
        return std::nullopt;
    return Decimal(difference);
}

std::optional<Decimal> Decimal::multipliedBy(std::int64_t factor) const
{
    Units product = 0;
    if (__builtin_mul_overflow(units_, static_cast<Units>(factor), &product) || !inRange(product))
        return std::nullopt;
    return Decimal(product);
}

std::optional<Decimal> Decimal::multipliedByPowerOf10(int exponent) const
{
    if (exponent < -maximumFractionDigits || exponent > maximumFractionDigits)
        return std::nullopt;
    if (exponent < 0)
        return Decimal(divideRounded(units_, powerOf10(-exponent)));
    Units product = 0;
    if (__builtin_mul_overflow(units_, powerOf10(exponent), &product) || !inRange(product))
        return std::nullopt;
    return Decimal(product);
}

std::optional<Decimal> Decimal::dividedBy(const Decimal& divisor, int places) const
{
    if (divisor.units_ == 0)
        return std::nullopt;
    places = std::clamp(places, 0, maximumFractionDigits);
    const bool negative = (units_ < 0) != (divisor.units_ < 0);
    const auto magnitude = [](Units units) {
        return units < 0 ? static_cast<UnsignedUnits>(-units) : static_cast<UnsignedUnits>(units);
    };
    const UnsignedUnits dividend = magnitude(units_);
    const UnsignedUnits by = magnitude(divisor.units_);
    // Both count units of 10^-18, so the whole quotient is a plain number.
    const UnsignedUnits whole = dividend / by;
    if (whole > static_cast<UnsignedUnits>(unitsLimit / unitsPerOne))
        return std::nullopt;
    UnsignedUnits remainder = dividend % by;
    UnsignedUnits quotient = whole;
    // Long division, one decimal digit at a time; ten additions of the remainder (each below the
    // divisor, itself below 2^127) never overflow.
    for (int place = 0; place < places; ++place) {
        UnsignedUnits accumulated = 0;
        int digit = 0;
        for (int step = 0; step < 10; ++step) {
            accumulated += remainder;
            if (accumulated >= by) {
                accumulated -= by;
                ++digit;
            }
        }
        quotient = quotient * 10 + static_cast<UnsignedUnits>(digit);
        remainder = accumulated;
    }
    // Half or more of the last place rounds away from zero.
    if (remainder >= by - remainder)
        ++quotient;
    const Units units = static_cast<Units>(quotient) * powerOf10(maximumFractionDigits - places);
    if (!inRange(units))
        return std::nullopt;
    return Decimal(negative ? -units : units);
}

Decimal Decimal::rounded(int places) const
{
    places = std::clamp(places, 0, maximumFractionDigits);
    Units step = powerOf10(maximumFractionDigits - places);
    return Decimal(divideRounded(units_, step) * step);
}

Decimal Decimal::integerPart() const
{
    return Decimal(units_ / unitsPerOne * unitsPerOne);
}

std::optional<std::int64_t> Decimal::cents() const
{
    Units cents = rounded(2).units_ / powerOf10(maximumFractionDigits - 2);
    if (cents > INT64_MAX || cents < INT64_MIN)
        return std::nullopt;
    return static_cast<std::int64_t>(cents);
}

std::string Decimal::description() const
{
    auto [whole, fraction] = wholeAndFractionDigits(units_);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole + "." + fraction;
}

std::string Decimal::formatted(int places) const
{
    places = std::clamp(places, 0, maximumFractionDigits);
    auto [whole, fraction] = wholeAndFractionDigits(rounded(places).units_);
    return places == 0 ? whole : whole + "." + fraction.substr(0, static_cast<std::size_t>(places));
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    if (units_ < other.units_)
        return std::strong_ordering::less;
    if (units_ > other.units_)
        return std::strong_ordering::greater;
    return std::strong_ordering::equal;
}
