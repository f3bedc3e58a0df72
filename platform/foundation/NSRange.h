#pragma once

#include <cstddef>

// A range of a text counted in UTF-16 code units, as text fields and their delegates report edits.
// Text.h converts these ranges to and from byte offsets of UTF-8 texts.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;

    std::size_t end() const { return location + length; }
    bool operator==(const NSRange&) const = default;
};
