#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"

#include <algorithm>

namespace MobileNumberEntry {

std::string digitsOf(std::string_view text)
{
    std::string digits;
    for (char character : text)
        if (character >= '0' && character <= '9')
            digits.push_back(character);
    return digits;
}

std::string acceptedDigits(std::string_view fieldText, NSRange range, std::string_view replacement)
{
    const std::size_t start = std::min<std::size_t>(range.location, fieldText.size());
    const std::size_t end = std::min<std::size_t>(range.location + range.length, fieldText.size());
    const std::size_t kept = digitsOf(fieldText.substr(0, start)).size() + digitsOf(fieldText.substr(end)).size();
    const std::size_t room = kept < maximumDigits ? maximumDigits - kept : 0;
    std::string digits = digitsOf(replacement);
    if (digits.size() > room)
        digits.resize(room);
    return digits;
}

std::string nationalDigits(std::string_view contactNumber)
{
    std::string digits = digitsOf(contactNumber);
    for (std::string_view prefix : { std::string_view("0086"), std::string_view("86") }) {
        if (digits.size() > maximumDigits && digits.starts_with(prefix)) {
            digits.erase(0, prefix.size());
            break;
        }
    }
    return digits;
}

} // namespace MobileNumberEntry
