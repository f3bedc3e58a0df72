#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/Digest.h"

namespace {

using namespace std::string_literals;

// Tests that MD5 gives the standard digests, over text and over bytes that hold a zero byte.
TEST(DigestTests, MD5MatchesKnownDigests)
{
    struct Case {
        std::string input;
        const char* hex;
    };
    const Case cases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6" },
        { "a\0b"s, "70350f6027bce3713f6b76473084309b" },
    };
    for (const Case& testCase : cases) {
        std::string digest = Digest::md5(testCase.input);
        EXPECT_EQ(digest.size(), 16u);
        EXPECT_EQ(Digest::hexString(digest), testCase.hex) << testCase.input;
    }
}

// Tests that bytes are written as two lower-case digits each, high bytes and zeros included.
TEST(DigestTests, HexStringWritesTwoLowerCaseDigitsPerByte)
{
    EXPECT_EQ(Digest::hexString("\x00\xAB\x10"s), "00ab10");
    EXPECT_EQ(Digest::hexString("\xFF\x7F"s), "ff7f");
    EXPECT_EQ(Digest::hexString(""), "");
}

} // namespace
