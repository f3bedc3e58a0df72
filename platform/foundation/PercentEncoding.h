#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/CharacterSet.h"

// Percent-encoding of UTF-8 texts for URLs, query strings and form bodies (upper-case hex digits).
class PercentEncoding {
public:
    // Escapes every byte that is not in `allowed` (every non-ASCII byte included) as %XX.
    static std::string encode(std::string_view text, const CharacterSet& allowed);
    // Escapes what may not stand in a URL (spaces, "%", quotes, brackets, non-ASCII...) and, in
    // addition, every character of `charactersToEscape`: the legacy escaping call of the platform.
    static std::string escape(std::string_view text, std::string_view charactersToEscape);
    // Decodes %XX sequences. None when a "%" is not followed by two hex digits or the decoded
    // bytes are not UTF-8. A "+" stays a "+".
    static std::optional<std::string> decode(std::string_view text);
    // "name=value&name=value" with every name and value encoded with urlQueryValueAllowed, in the
    // order given.
    static std::string queryString(const std::vector<std::pair<std::string, std::string>>& items);
};
