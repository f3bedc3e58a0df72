#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// An exact decimal number for money: amounts, prices, balances. Never a binary float inside.
//
// The value is a whole number of 10^-18 units in 128 bits, which holds every amount with up to 18
// fraction digits and an integer part up to 10^20 (inclusive). Arithmetic is exact; it returns none instead of
// overflowing. Rounding is half away from zero (1.005 → 1.01, -1.005 → -1.01).
class Decimal {
public:
    static constexpr int maximumFractionDigits = 18;

    Decimal() = default;
    static Decimal fromInteger(std::int64_t value);
    static Decimal fromCents(std::int64_t cents);

    // Reads "12.5", "-3", "+0.01", ".5", "7." with white space around allowed. No exponent, no group
    // separators, at least one digit. Fraction digits past the 18th round half away from zero.
    // None for anything else, and for an integer part too large to hold.
    static std::optional<Decimal> parse(std::string_view text);
    // Reads what `parse` reads, also with an exponent ("1e+05", "2.5E-3", "-7e2"), as servers write
    // numbers: the exact value of the text, fraction digits past the 18th rounded as `parse` does.
    static std::optional<Decimal> parseScientific(std::string_view text);

    std::optional<Decimal> adding(const Decimal& other) const;
    std::optional<Decimal> subtracting(const Decimal& other) const;
    std::optional<Decimal> multipliedBy(std::int64_t factor) const;
    // Moves the decimal point right (×10^exponent) or left, for 0 ≤ |exponent| ≤ 18; moving left
    // rounds the digits that fall off past the 18th fraction digit.
    std::optional<Decimal> multipliedByPowerOf10(int exponent) const;

    // This value divided by `divisor`, rounded half away from zero to `places` fraction digits (0 to
    // 18) from the exact quotient: 1 ÷ 8 to 2 places is 0.13. None for a zero divisor or a quotient
    // too large to hold.
    std::optional<Decimal> dividedBy(const Decimal& divisor, int places) const;

    // Rounded half away from zero to `places` fraction digits (0 to 18).
    Decimal rounded(int places) const;
    // The integer part, truncated toward zero.
    Decimal integerPart() const;
    // The value in cents, rounded half away from zero to 2 places; none when out of 64 bits.
    std::optional<std::int64_t> cents() const;

    bool isNegative() const { return units_ < 0; }
    bool isZero() const { return units_ == 0; }

    // Exact text with no trailing fraction zeros: "12.5", "-3", "0".
    std::string description() const;
    // Rounded to `places` and written with exactly that many fraction digits, like "%.2f": "12.50".
    // A value that rounds to zero is written without a minus sign.
    std::string formatted(int places = 2) const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return units_ == other.units_; }

private:
    __extension__ using Units = __int128;

    explicit Decimal(Units units)
        : units_(units)
    {
    }

    Units units_ = 0;
};
