#include "platform/foundation/Text.h"

#include <glib.h>

#include <utility>

#include "platform/foundation/GraphemeClusters.h"
#include "platform/foundation/UTF8Decoder.h"

namespace {

void appendUTF8(std::string& text, char32_t value)
{
    char buffer[6];
    auto length = g_unichar_to_utf8(static_cast<gunichar>(value), buffer);
    text.append(buffer, static_cast<std::size_t>(length));
}

} // namespace

bool Text::isValidUTF8(std::string_view text)
{
    UTF8Decoder decoder(text);
    while (!decoder.atEnd()) {
        if (!decoder.next().valid)
            return false;
    }
    return true;
}

std::vector<std::string_view> Text::characters(std::string_view text)
{
    return GraphemeClusters::split(text);
}

std::size_t Text::characterCount(std::string_view text)
{
    return characters(text).size();
}

std::string Text::prefixCharacters(std::string_view text, std::size_t count)
{
    auto clusters = characters(text);
    if (count >= clusters.size())
        return std::string(text);
    return std::string(text.substr(0, static_cast<std::size_t>(clusters[count].data() - text.data())));
}

std::string Text::suffixCharacters(std::string_view text, std::size_t count)
{
    if (count == 0)
        return {};
    auto clusters = characters(text);
    if (count >= clusters.size())
        return std::string(text);
    auto start = static_cast<std::size_t>(clusters[clusters.size() - count].data() - text.data());
    return std::string(text.substr(start));
}

std::string Text::droppingLastCharacter(std::string_view text)
{
    auto clusters = characters(text);
    if (clusters.empty())
        return {};
    return prefixCharacters(text, clusters.size() - 1);
}

std::size_t Text::utf16Length(std::string_view text)
{
    std::size_t units = 0;
    UTF8Decoder decoder(text);
    while (!decoder.atEnd())
        units += decoder.next().utf16Length();
    return units;
}

std::u16string Text::toUTF16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    UTF8Decoder decoder(text);
    while (!decoder.atEnd()) {
        char32_t value = decoder.next().value;
        if (value >= 0x10000) {
            value -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (value >> 10));
            units += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
        } else {
            units += static_cast<char16_t>(value);
        }
    }
    return units;
}

std::string Text::fromUTF16(std::u16string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
        if (isHigh && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            appendUTF8(result, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHigh || isLow) {
            appendUTF8(result, UTF8Decoder::replacementCharacter);
        } else {
            appendUTF8(result, unit);
        }
    }
    return result;
}

std::optional<std::size_t> Text::byteOffset(std::string_view text, std::size_t utf16Offset)
{
    std::size_t units = 0;
    std::size_t position = 0;
    UTF8Decoder decoder(text);
    while (units < utf16Offset) {
        if (decoder.atEnd())
            return std::nullopt;
        auto codePoint = decoder.next();
        units += codePoint.utf16Length();
        position = codePoint.end();
    }
    // Overshooting means the offset falls between the two halves of a surrogate pair.
    if (units != utf16Offset)
        return std::nullopt;
    return position;
}

std::optional<std::size_t> Text::utf16Offset(std::string_view text, std::size_t byteOffset)
{
    if (byteOffset > text.size())
        return std::nullopt;
    std::size_t units = 0;
    UTF8Decoder decoder(text);
    std::size_t position = 0;
    while (position < byteOffset) {
        auto codePoint = decoder.next();
        units += codePoint.utf16Length();
        position = codePoint.end();
    }
    if (position != byteOffset)
        return std::nullopt;
    return units;
}

std::optional<std::pair<std::size_t, std::size_t>> Text::byteRange(std::string_view text, NSRange utf16Range)
{
    if (utf16Range.end() < utf16Range.location)
        return std::nullopt;
    auto begin = byteOffset(text, utf16Range.location);
    auto end = byteOffset(text, utf16Range.end());
    if (!begin || !end)
        return std::nullopt;
    return std::make_pair(*begin, *end);
}

std::optional<NSRange> Text::utf16Range(std::string_view text, std::size_t byteBegin, std::size_t byteEnd)
{
    if (byteBegin > byteEnd)
        return std::nullopt;
    auto begin = utf16Offset(text, byteBegin);
    auto end = utf16Offset(text, byteEnd);
    if (!begin || !end)
        return std::nullopt;
    return NSRange { *begin, *end - *begin };
}

bool Text::isValidUTF16Range(std::string_view text, NSRange utf16Range)
{
    return byteRange(text, utf16Range).has_value();
}

std::optional<std::string> Text::replacingUTF16Range(std::string_view text, NSRange utf16Range,
                                                     std::string_view replacement)
{
    auto range = byteRange(text, utf16Range);
    if (!range)
        return std::nullopt;
    std::string result(text.substr(0, range->first));
    result += replacement;
    result += text.substr(range->second);
    return result;
}

std::string Text::validUTF8(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    UTF8Decoder decoder(text);
    while (!decoder.atEnd()) {
        auto codePoint = decoder.next();
        if (codePoint.valid)
            result += text.substr(codePoint.offset, codePoint.length);
        else
            appendUTF8(result, UTF8Decoder::replacementCharacter);
    }
    return result;
}

std::string Text::lowercased(std::string_view text)
{
    if (!isValidUTF8(text)) {
        std::string result(text);
        for (char& c : result)
            c = g_ascii_tolower(c);
        return result;
    }
    // GLib's result is NUL-terminated: each piece between embedded NULs is lowered on its own, so
    // nothing after a NUL is lost.
    std::string result;
    result.reserve(text.size());
    bool first = true;
    for (const auto& piece : components(text, std::string_view("\0", 1))) {
        if (!std::exchange(first, false))
            result += '\0';
        gchar* lowered = g_utf8_strdown(piece.data(), static_cast<gssize>(piece.size()));
        result += lowered;
        g_free(lowered);
    }
    return result;
}

bool Text::hasPrefix(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}

bool Text::hasSuffix(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}

std::string Text::trimmed(std::string_view text)
{
    std::size_t begin = text.size();
    std::size_t end = 0;
    UTF8Decoder decoder(text);
    while (!decoder.atEnd()) {
        auto codePoint = decoder.next();
        if (codePoint.valid && g_unichar_isspace(static_cast<gunichar>(codePoint.value)))
            continue;
        begin = std::min(begin, codePoint.offset);
        end = codePoint.end();
    }
    if (begin >= end)
        return {};
    return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Text::components(std::string_view text, std::string_view separator)
{
    if (separator.empty())
        return { std::string(text) };
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string Text::replacingOccurrences(std::string_view text, std::string_view target, std::string_view replacement)
{
    if (target.empty())
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (auto found = text.find(target); found != std::string_view::npos; found = text.find(target, start)) {
        result += text.substr(start, found - start);
        result += replacement;
        start = found + target.size();
    }
    result += text.substr(start);
    return result;
}
