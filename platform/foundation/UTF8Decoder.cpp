#include "platform/foundation/UTF8Decoder.h"

namespace {

UTF8Decoder::CodePoint decodeAt(std::string_view text, std::size_t offset)
{
    auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byteAt(offset);
    UTF8Decoder::CodePoint invalid { UTF8Decoder::replacementCharacter, offset, 1, false };
    if (lead < 0x80)
        return { lead, offset, 1, true };
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return invalid;
    }
    if (offset + length > text.size())
        return invalid;
    for (std::size_t i = 1; i < length; ++i) {
        unsigned char continuation = byteAt(offset + i);
        if ((continuation & 0xC0) != 0x80)
            return invalid;
        value = (value << 6) | (continuation & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return invalid;
    return { value, offset, length, true };
}

} // namespace

UTF8Decoder::CodePoint UTF8Decoder::next()
{
    auto codePoint = decodeAt(text_, offset_);
    offset_ = codePoint.end();
    return codePoint;
}
