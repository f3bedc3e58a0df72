#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A count typed by the user read as a decimal integer: an optional "+" or "-" and ASCII digits,
// nothing else (no spaces, no other digits). A number beyond the 64-bit range reads as the
// nearest end of it, so a very long run of digits is a very large count, never an overflow.
// None when the text is no such integer.
std::optional<std::int64_t> readTypedCount(std::string_view text);
