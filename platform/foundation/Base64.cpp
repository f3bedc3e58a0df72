#include "platform/foundation/Base64.h"

#include <array>

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeDecodingTable()
{
    std::array<int8_t, 256> table {};
    table.fill(-1);
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto decodingTable = makeDecodingTable();

int sextet(char c)
{
    return decodingTable[static_cast<unsigned char>(c)];
}

// Decodes characters that are all in the alphabet, without padding. A lone last character
// cannot make a byte.
std::optional<std::string> decodeSextets(std::string_view text)
{
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3 + 2);
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        buffer = (buffer << 6) | static_cast<uint32_t>(sextet(c));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace

std::string Base64::encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    auto byteAt = [&](std::size_t index) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[index])); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t group = (byteAt(i) << 16) | (byteAt(i + 1) << 8) | byteAt(i + 2);
        for (int shift = 18; shift >= 0; shift -= 6)
            text += alphabet[(group >> shift) & 0x3F];
    }
    std::size_t remaining = bytes.size() - i;
    if (remaining > 0) {
        uint32_t group = byteAt(i) << 16;
        if (remaining == 2)
            group |= byteAt(i + 1) << 8;
        text += alphabet[(group >> 18) & 0x3F];
        text += alphabet[(group >> 12) & 0x3F];
        text += remaining == 2 ? alphabet[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::string_view body = text.substr(0, text.size() - padding);
    for (char c : body) {
        if (sextet(c) < 0)
            return std::nullopt;
    }
    return decodeSextets(body);
}

std::optional<std::string> Base64::decodeIgnoringUnknownCharacters(std::string_view text)
{
    std::string known;
    known.reserve(text.size());
    for (char c : text) {
        if (sextet(c) >= 0)
            known += c;
    }
    return decodeSextets(known);
}
