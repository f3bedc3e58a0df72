#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/foundation/Text.h"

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

// Bytes read as steps: a byte below `kinds` starts a step of that kind, and the bytes up to the next
// such byte are its text, made valid UTF-8 (text before the first step byte is a step of kind 0).
struct FuzzStep {
    unsigned kind = 0;
    std::string text;
};

inline std::vector<FuzzStep> fuzzSteps(std::string_view bytes, unsigned kinds)
{
    const auto startsStep = [kinds](char c) { return static_cast<unsigned char>(c) < kinds; };
    std::vector<FuzzStep> steps;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned kind = startsStep(bytes[at]) ? static_cast<unsigned char>(bytes[at++]) : 0;
        std::size_t end = at;
        while (end < bytes.size() && !startsStep(bytes[end]))
            ++end;
        steps.push_back({ kind, Text::validUTF8(bytes.substr(at, end - at)) });
        at = end;
    }
    return steps;
}

// A property the code must keep on every input; a broken one is a finding, like a crash.
#define FUZZ_REQUIRE(condition) \
    do { \
        if (!(condition)) \
            std::abort(); \
    } while (false)
