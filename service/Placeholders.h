#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Fills "{{name}}" placeholders of the demo's data and settings texts with plain values (these are
// not pages, so nothing is escaped).
class Placeholders {
public:
    using Values = std::vector<std::pair<std::string_view, std::string>>;

    // `text` with every occurrence of each placeholder (given with its braces) replaced.
    static std::string filled(std::string text, const Values& values);
};
