#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rules of the phone number field: a mobile number of 11 digits shown in 3-4-4 groups
// ("138 1234 5678", 13 characters). Lengths count characters as the field does (UTF-16 units).
namespace MobileNumberEntry {

inline constexpr std::size_t groupedLength = 13;

// The text without its group spaces, as requests send the number.
std::string withoutSpaces(std::string_view text);

// The length of a text in the field's characters.
std::size_t length(std::string_view text);

// The entry rule, asked before every edit: with fewer than 10 characters besides spaces in the
// field's text anything goes in; from 10 on a deletion always does, and an insertion only at exactly
// 10. The text before the edit counts, never the replacement's length, so a paste into a field of
// at most 10 digits goes in whole.
bool allowsEdit(std::string_view fieldText, std::string_view replacement);

// What the field's number pad types of a text: its ASCII digits, in order.
std::string keypadDigits(std::string_view typed);

} // namespace MobileNumberEntry
