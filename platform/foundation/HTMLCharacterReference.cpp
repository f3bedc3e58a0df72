#include "platform/foundation/HTMLCharacterReference.h"

#include <charconv>
#include <glib.h>
#include <utility>

namespace {

void appendCodePoint(std::string& out, unsigned long codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    char buffer[8];
    const int length = g_unichar_to_utf8(static_cast<gunichar>(codePoint), buffer);
    out.append(buffer, static_cast<std::size_t>(length));
}

} // namespace

std::size_t decodeHTMLCharacterReference(std::string_view text, std::string& out)
{
    // The names server texts use; a name the table lacks stays as it is written.
    static constexpr std::pair<std::string_view, std::string_view> named[] = {
        { "&amp;", "&" }, { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&apos;", "'" },
        { "&nbsp;", "\xC2\xA0" }, { "&ensp;", "\xE2\x80\x82" }, { "&emsp;", "\xE2\x80\x83" },
        { "&thinsp;", "\xE2\x80\x89" }, { "&yen;", "\xC2\xA5" }, { "&copy;", "\xC2\xA9" }, { "&reg;", "\xC2\xAE" },
        { "&middot;", "\xC2\xB7" }, { "&times;", "\xC3\x97" }, { "&ndash;", "\xE2\x80\x93" },
        { "&mdash;", "\xE2\x80\x94" }, { "&lsquo;", "\xE2\x80\x98" }, { "&rsquo;", "\xE2\x80\x99" },
        { "&ldquo;", "\xE2\x80\x9C" }, { "&rdquo;", "\xE2\x80\x9D" }, { "&hellip;", "\xE2\x80\xA6" },
    };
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
