// Money from JSON replies: a number as the server writes it (any exponent form) reads as the exact
// value of its text, whether it comes as a JSON number or as a numeric text, and the amounts in fen
// and the points read through the same rule. The exact value is checked against the C library's
// reading of the same text.
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/Class/Buy/Pay/PayAmounts.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Expand/MoneyText.h"
#include "fuzz/FuzzInput.h"

namespace {

// The significant digits of a JSON number's text (leading zeros of the mantissa left out).
std::size_t significantDigits(std::string_view number)
{
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    std::string digits;
    for (char c : mantissa)
        if (c >= '0' && c <= '9')
            digits.push_back(c);
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const auto last = digits.find_last_not_of('0');
    return last - first + 1;
}

bool closeTo(double exact, double read)
{
    return std::fabs(exact - read) <= std::fabs(exact) * 1e-15 + 1e-18;
}

// The C library's reading of a text that is one number and nothing else (spaces around aside).
std::optional<double> referenceValue(std::string_view text)
{
    // Hexadecimal, infinities and NaN are no amounts; a vertical tab is a space to the C library
    // only.
    if (text.find_first_of("xXpPnN\v") != std::string_view::npos)
        return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str())
        return std::nullopt;
    for (const char* rest = end; *rest; ++rest)
        if (*rest != ' ' && *rest != '\t' && *rest != '\n' && *rest != '\r' && *rest != '\f')
            return std::nullopt;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzText(data, size);
    if (text.find('\0') != std::string_view::npos)
        return 0;
    // A numeric text reads as the exact value of the text, which the C library reads to its
    // precision; what it reads as a number within the range of amounts is never refused.
    const auto exact = exactDecimal(JSON(std::string(text)));
    if (const auto reference = referenceValue(text); reference && std::isfinite(*reference) && std::fabs(*reference) < 1e19) {
        FUZZ_REQUIRE(exact.has_value());
        FUZZ_REQUIRE(closeTo(*reference, std::strtod(exact->description().c_str(), nullptr)));
    }

    // As a JSON number: the reply's own reading of it, the text's exact value up to a double's
    // 15 digits, and never written with an exponent. From 2^53 on a double holds no longer every
    // whole number, and a plain text of one is its exact binary value (9.8388988388e18 reads as
    // 9838898838799998976): no amount comes near, so the exact value is asked below 10^15.
    const auto reply = JSON::parse("{\"v\":" + std::string(text) + "}");
    if (!reply)
        return 0;
    const JSON number = (*reply)["v"];
    if (!number.isNumber())
        return 0;
    FUZZ_REQUIRE(number.stringValue().find_first_of("eE") == std::string::npos);
    const auto read = exactDecimal(number);
    const Decimal amountBound = Decimal::fromInteger(1'000'000'000'000'000);
    const Decimal lowestAmount = Decimal::fromInteger(-1'000'000'000'000'000);
    if (exact && significantDigits(text) <= 15 && lowestAmount < *exact && *exact < amountBound) {
        FUZZ_REQUIRE(read == exact);
        FUZZ_REQUIRE(moneyText(number) == exact->formatted(2));
        if (!exact->isNegative())
            FUZZ_REQUIRE(PayAmounts::pointsValue(number) == std::stoll(exact->integerPart().description()));
    }

    // Fen go through the same reading: a hundredth of the amount, exactly.
    const Decimal value = decimalValue(number);
    FUZZ_REQUIRE(yuanFromFen(number).multipliedByPowerOf10(2) == value.rounded(16));
    return 0;
}
