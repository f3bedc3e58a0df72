#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Reads the numbers that servers send as texts ("12", "-6", " 3.50 ", "1e3"). The whole text,
// apart from surrounding ASCII white space, must be one decimal number: an optional sign, digits
// with an optional fraction, an optional exponent. "12abc", "0x1F", "inf" and "" hold no number.
class NumericText {
public:
    static std::optional<double> parseDouble(std::string_view text);
    // Integers exactly (beyond 2^53 too); fractions truncated toward zero; values beyond the range
    // of int64_t clamped to it.
    static std::optional<int64_t> parseInteger(std::string_view text);
    // Truncates toward zero and clamps to the range of int64_t; NaN gives 0.
    static int64_t truncateToInteger(double value);
};
