#include "platform/foundation/PercentEncoding.h"

#include "platform/foundation/Text.h"

namespace {

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::string PercentEncoding::encode(std::string_view text, const CharacterSet& allowed)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        if (allowed.contains(c)) {
            encoded += c;
            continue;
        }
        auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += hexDigits[byte >> 4];
        encoded += hexDigits[byte & 0x0F];
    }
    return encoded;
}

std::string PercentEncoding::escape(std::string_view text, std::string_view charactersToEscape)
{
    return encode(text, CharacterSet::urlLegal().removing(charactersToEscape));
}

std::optional<std::string> PercentEncoding::decode(std::string_view text)
{
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        int high = hexDigitValue(text[i + 1]);
        int low = hexDigitValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (!Text::isValidUTF8(decoded))
        return std::nullopt;
    return decoded;
}

std::string PercentEncoding::queryString(const std::vector<std::pair<std::string, std::string>>& items)
{
    const auto& allowed = CharacterSet::urlQueryValueAllowed();
    std::string query;
    for (const auto& [name, value] : items) {
        if (!query.empty())
            query += '&';
        query += encode(name, allowed);
        query += '=';
        query += encode(value, allowed);
    }
    return query;
}
