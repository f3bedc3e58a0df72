#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads application/x-www-form-urlencoded text (a query string or a form body).
class FormDecoder {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // "a=1&b=x+y&c" gives (a, 1), (b, "x y"), (c, ""), in order; empty pieces between "&"s are
    // skipped. None when a name or a value holds a "%" not followed by two hexadecimal digits or
    // decodes to bytes that are not UTF-8: such a request is refused rather than guessed at.
    static std::optional<Fields> decode(std::string_view text);
};
