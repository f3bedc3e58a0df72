#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/NSRange.h"

// Helpers for UTF-8 texts.
//
// "Characters" are user-perceived characters: a Chinese character, an emoji with its skin tone,
// a family emoji joined by zero-width joiners, a flag, or a letter with its combining accents each
// count as one. They are found with the grapheme-cluster rules that matter in practice (CR LF,
// combining marks, spacing marks, variation selectors, emoji modifiers, tags, zero-width joiner
// sequences, regional-indicator pairs, Hangul syllable sequences) on GLib's Unicode tables.
//
// Text fields speak of ranges in UTF-16 code units (NSRange); the conversions below map them to
// byte offsets. A UTF-16 offset inside a surrogate pair, or a byte offset inside a UTF-8
// sequence, converts to none. Invalid UTF-8 bytes count as one character (one UTF-16 unit) each.
class Text {
public:
    static bool isValidUTF8(std::string_view text);
    // The text with every invalid byte replaced by U+FFFD (embedded NULs kept).
    static std::string validUTF8(std::string_view text);

    // User-perceived characters.
    static std::vector<std::string_view> characters(std::string_view text);
    static std::size_t characterCount(std::string_view text);
    // The first / last `count` characters (the whole text when it has fewer).
    static std::string prefixCharacters(std::string_view text, std::size_t count);
    static std::string suffixCharacters(std::string_view text, std::size_t count);
    static std::string droppingLastCharacter(std::string_view text);

    // UTF-16 view of a UTF-8 text.
    static std::size_t utf16Length(std::string_view text);
    static std::u16string toUTF16(std::string_view text);
    // Unpaired surrogates become U+FFFD.
    static std::string fromUTF16(std::u16string_view text);
    static std::optional<std::size_t> byteOffset(std::string_view text, std::size_t utf16Offset);
    static std::optional<std::size_t> utf16Offset(std::string_view text, std::size_t byteOffset);
    // Half-open byte range [first, second) of a UTF-16 range; none when it lies outside the text
    // or either end splits a character's code units.
    static std::optional<std::pair<std::size_t, std::size_t>> byteRange(std::string_view text,
                                                                       NSRange utf16Range);
    static std::optional<NSRange> utf16Range(std::string_view text, std::size_t byteBegin,
                                             std::size_t byteEnd);
    static bool isValidUTF16Range(std::string_view text, NSRange utf16Range);
    // The text with the UTF-16 range replaced; none when the range is not valid for the text.
    static std::optional<std::string> replacingUTF16Range(std::string_view text, NSRange utf16Range,
                                                          std::string_view replacement);

    // Unicode lower-casing (ASCII lower-casing of invalid UTF-8).
    static std::string lowercased(std::string_view text);
    static bool hasPrefix(std::string_view text, std::string_view prefix);
    static bool hasSuffix(std::string_view text, std::string_view suffix);
    // Without leading and trailing white space and line breaks (Unicode spaces such as the
    // ideographic space U+3000 included).
    static std::string trimmed(std::string_view text);
    // The pieces between occurrences of `separator` (the text itself when it does not occur;
    // empty pieces kept). An empty separator gives the text as the only piece.
    static std::vector<std::string> components(std::string_view text, std::string_view separator);
    static std::string replacingOccurrences(std::string_view text, std::string_view target,
                                            std::string_view replacement);
};
