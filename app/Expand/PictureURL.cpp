#include "app/Expand/PictureURL.h"

namespace {

// A scheme is a letter followed by letters, digits, "+", "-" or "." up to the first ":".
bool hasScheme(std::string_view address)
{
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (!isLetter(address[0]))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = address[i];
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

std::string pictureURL(std::string_view address)
{
    if (hasScheme(address))
        return std::string(address);
    return "http:" + std::string(address);
}
