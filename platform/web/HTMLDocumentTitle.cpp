#include "platform/web/HTMLDocumentTitle.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <glib.h>

namespace {

std::string lowercased(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

void appendCodePoint(std::string& out, unsigned long codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    char buffer[8];
    const int length = g_unichar_to_utf8(static_cast<gunichar>(codePoint), buffer);
    out.append(buffer, static_cast<std::size_t>(length));
}

// Decodes one reference starting at text[0] == '&'; returns how many bytes it used (0: not one).
std::size_t decodeReference(std::string_view text, std::string& out)
{
    static constexpr std::pair<std::string_view, std::string_view> named[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xC2\xA0"}};
    for (const auto& [name, value] : named)
        if (text.starts_with(name)) {
            out.append(value);
            return name.size();
        }
    if (!text.starts_with("&#"))
        return 0;
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const std::size_t digitsStart = hex ? 3 : 2;
    const std::size_t end = text.find(';', digitsStart);
    if (end == std::string_view::npos || end == digitsStart || end > digitsStart + 8)
        return 0;
    unsigned long codePoint = 0;
    const auto digits = text.substr(digitsStart, end - digitsStart);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return 0;
    appendCodePoint(out, codePoint);
    return end + 1;
}

std::string collapseWhitespace(std::string_view text)
{
    std::string out;
    bool pendingSpace = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out.push_back(' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

} // namespace

std::string htmlDocumentTitle(std::string_view html)
{
    const std::string lower = lowercased(html);
    std::size_t open = lower.find("<title");
    // "<titles>" is another element.
    while (open != std::string::npos && open + 6 < lower.size() && lower[open + 6] != '>' && !std::isspace(static_cast<unsigned char>(lower[open + 6])))
        open = lower.find("<title", open + 6);
    if (open == std::string::npos)
        return "";
    const std::size_t contentStart = lower.find('>', open);
    if (contentStart == std::string::npos)
        return "";
    std::size_t contentEnd = lower.find("</title", contentStart);
    if (contentEnd == std::string::npos)
        contentEnd = lower.size();
    const std::string_view raw = html.substr(contentStart + 1, contentEnd - contentStart - 1);
    std::string decoded;
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] == '&')
            if (const std::size_t used = decodeReference(raw.substr(i), decoded)) {
                i += used;
                continue;
            }
        decoded.push_back(raw[i++]);
    }
    return collapseWhitespace(decoded);
}
