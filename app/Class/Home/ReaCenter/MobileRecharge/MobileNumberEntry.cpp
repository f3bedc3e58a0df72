/*
 * Implements the phone field's rules: allowsEdit counts the field's text with spaces removed, in
 * UTF-16 units, and keypadDigits keeps only the ASCII digits of what is typed.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"

#include "platform/foundation/Text.h"

namespace MobileNumberEntry {

namespace {

constexpr std::size_t digitsBeforeTheLast = 10;

} // namespace

std::string withoutSpaces(std::string_view text)
{
    return Text::replacingOccurrences(text, " ", "");
}

std::size_t length(std::string_view text)
{
    return Text::utf16Length(text);
}

bool allowsEdit(std::string_view fieldText, std::string_view replacement)
{
    const std::size_t held = length(withoutSpaces(fieldText));
    if (held < digitsBeforeTheLast || replacement.empty())
        return true;
    // Example: "138 1234 567" holds 10, so one more digit goes in; at 11 only a deletion passes.
    return held == digitsBeforeTheLast;
}

std::string keypadDigits(std::string_view typed)
{
    std::string digits;
    for (char character : typed)
        if (character >= '0' && character <= '9')
            digits.push_back(character);
    return digits;
}

} // namespace MobileNumberEntry
