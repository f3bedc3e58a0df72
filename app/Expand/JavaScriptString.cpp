#include "app/Expand/JavaScriptString.h"

#include <cstdio>

namespace {

std::string hexEscape(unsigned char byte)
{
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    return escaped;
}

// U+2028 and U+2029 end a line inside older script engines' string literals.
bool isLineSeparatorAt(std::string_view text, std::size_t index)
{
    return index + 2 < text.size() && static_cast<unsigned char>(text[index]) == 0xE2
        && static_cast<unsigned char>(text[index + 1]) == 0x80
        && (static_cast<unsigned char>(text[index + 2]) == 0xA8 || static_cast<unsigned char>(text[index + 2]) == 0xA9);
}

} // namespace

std::string javaScriptStringLiteral(std::string_view text)
{
    std::string literal = "'";
    literal.reserve(text.size() + 2);
    for (std::size_t index = 0; index < text.size(); ++index) {
        const auto byte = static_cast<unsigned char>(text[index]);
        if (isLineSeparatorAt(text, index)) {
            literal += static_cast<unsigned char>(text[index + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            index += 2;
            continue;
        }
        switch (byte) {
        case '\\': literal += "\\\\"; break;
        case '\'': literal += "\\'"; break;
        case '"': literal += "\\\""; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '\t': literal += "\\t"; break;
        case '<': literal += hexEscape(byte); break;
        default:
            if (byte < 0x20 || byte == 0x7F)
                literal += hexEscape(byte);
            else
                literal += static_cast<char>(byte);
        }
    }
    literal += '\'';
    return literal;
}

std::string javaScriptCall(std::string_view function, const std::vector<std::string>& arguments)
{
    std::string call(function);
    call += '(';
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (index > 0)
            call += ',';
        call += javaScriptStringLiteral(arguments[index]);
    }
    call += ')';
    return call;
}
