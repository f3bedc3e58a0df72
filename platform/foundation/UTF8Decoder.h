#pragma once

#include <cstddef>
#include <string_view>

// Walks a UTF-8 text one code point at a time. A byte that does not start a well-formed sequence
// (overlong forms, surrogates and values past U+10FFFF included) is reported as one U+FFFD of
// length 1, so every text, however broken, walks to its end.
class UTF8Decoder {
public:
    static constexpr char32_t replacementCharacter = 0xFFFD;

    struct CodePoint {
        char32_t value = 0;
        std::size_t offset = 0;
        std::size_t length = 0;
        bool valid = true;

        std::size_t end() const { return offset + length; }
        std::size_t utf16Length() const { return value >= 0x10000 ? 2 : 1; }
    };

    explicit UTF8Decoder(std::string_view text) : text_(text) { }

    bool atEnd() const { return offset_ >= text_.size(); }
    CodePoint next();

private:
    std::string_view text_;
    std::size_t offset_ = 0;
};
