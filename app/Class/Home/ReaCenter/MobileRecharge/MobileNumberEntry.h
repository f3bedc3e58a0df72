#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/foundation/NSRange.h"

// The rules of the phone number field: a mobile number is at most 11 digits, shown in 3-4-4 groups
// ("138 1234 5678", 13 characters); the field holds nothing but those digits and the group spaces.
namespace MobileNumberEntry {

inline constexpr std::size_t maximumDigits = 11;
inline constexpr std::size_t groupedLength = 13;

// The digits of a text, in order.
std::string digitsOf(std::string_view text);

// The digits of an edit that fit: of `replacement`, the digits only, as many as the field can still
// take once `range` (UTF-16, over the field's ASCII text) is replaced. A deletion gives "".
std::string acceptedDigits(std::string_view fieldText, NSRange range, std::string_view replacement);

// A phone number as a contact holds it ("+86 138 1234 5678", "0086-138...") as the digits of a
// national mobile number: the country prefix 86 (or 0086) goes when more than 11 digits remain.
std::string nationalDigits(std::string_view contactNumber);

} // namespace MobileNumberEntry
