#pragma once

#include <string>
#include <string_view>

// Message digests and their text form. Bytes travel in std::string.
class Digest {
public:
    // The 16-byte MD5 digest of `bytes`.
    static std::string md5(std::string_view bytes);
    // Each byte as two lower-case hexadecimal digits ("" for no bytes).
    static std::string hexString(std::string_view bytes);
};
