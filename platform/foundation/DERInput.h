#pragma once

#include <climits>
#include <string_view>

// Handing DER bytes held in a std::string to OpenSSL's parsers, which take unsigned bytes and a
// long length.
namespace DERInput {

inline const unsigned char* bytesOf(std::string_view data)
{
    return reinterpret_cast<const unsigned char*>(data.data());
}

// Whether the parsers can be given the data at all: not empty, and its length fits their type.
inline bool fitsParserLength(std::string_view data)
{
    return !data.empty() && data.size() <= static_cast<std::size_t>(LONG_MAX);
}

} // namespace DERInput
