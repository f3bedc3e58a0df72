#include "platform/foundation/HTMLCharacterReference.h"

#include <algorithm>
#include <charconv>
#include <glib.h>
#include <utility>

namespace {

// What the numbers 128 to 159 stand for (the windows-1252 characters there), as the HTML standard
// reads them; 0 keeps the number (129, 141, 143, 144 and 157 have no character there).
constexpr unsigned short windows1252[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

void appendCodePoint(std::string& out, unsigned long codePoint)
{
    if (codePoint == 0 || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        codePoint = 0xFFFD;
    if (codePoint >= 0x80 && codePoint <= 0x9F && windows1252[codePoint - 0x80] != 0)
        codePoint = windows1252[codePoint - 0x80];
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
    // Names start with a letter: a number is not looked for among them.
    if (text.size() > 1 && text[1] != '#')
        for (const auto& [name, value] : named)
            if (text.starts_with(name)) {
                out.append(value);
                return name.size();
            }
    if (!text.starts_with("&#"))
        return 0;
    const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
    const std::size_t digitsStart = hex ? 3 : 2;
    // One to eight digits and the ';': nothing further is read, so a run of unfinished references
    // costs no more than its length.
    constexpr std::size_t mostDigits = 8;
    const auto isDigit = [hex](char c) {
        return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    std::size_t end = digitsStart;
    while (end < text.size() && end < digitsStart + mostDigits && isDigit(text[end]))
        ++end;
    if (end == digitsStart || end == text.size() || text[end] != ';')
        return 0;
    unsigned long codePoint = 0;
    const auto digits = text.substr(digitsStart, end - digitsStart);
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), codePoint, hex ? 16 : 10);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size())
        return 0;
    appendCodePoint(out, codePoint);
    return end + 1;
}
