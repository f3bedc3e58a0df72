#pragma once

#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (alphabet A-Z a-z 0-9 + /, "=" padding, no line breaks). Bytes travel in
// std::string.
class Base64 {
public:
    static std::string encode(std::string_view bytes);
    // Strict: the length is a multiple of 4, "=" only as the last one or two characters, and any
    // other character outside the alphabet (a line break or a space included) fails.
    static std::optional<std::string> decode(std::string_view text);
    // Skips every character outside the alphabet (line breaks of armoured keys) and decodes the
    // rest; padding is optional. Fails only when the remaining characters cannot be whole bytes.
    static std::optional<std::string> decodeIgnoringUnknownCharacters(std::string_view text);
};
