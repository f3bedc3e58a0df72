#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

// The bytes libFuzzer hands a target, as text, and a way to split them into two texts (a first
// line and the rest) for targets that take two inputs.
inline std::string_view fuzzText(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

inline std::pair<std::string_view, std::string_view> fuzzTwoTexts(std::string_view text)
{
    const auto newline = text.find('\n');
    if (newline == std::string_view::npos)
        return { text, {} };
    return { text.substr(0, newline), text.substr(newline + 1) };
}

// A property the code must keep on every input; a broken one is a finding, like a crash.
#define FUZZ_REQUIRE(condition) \
    do { \
        if (!(condition)) \
            std::abort(); \
    } while (false)
