#include <gtest/gtest.h>

#include "platform/foundation/Base64.h"

namespace {

// Tests encoding and decoding of the standard vectors and of every byte value.
TEST(Base64Test, RoundTrips)
{
    const std::pair<std::string, std::string> vectors[] = {
        { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" }, { "foob", "Zm9vYg==" },
        { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" }, { "\xff\xfe\xfd", "//79" }, { "中", "5Lit" },
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes);
    }
    std::string allBytes;
    for (int i = 0; i < 256; ++i)
        allBytes += static_cast<char>(i);
    EXPECT_EQ(Base64::decode(Base64::encode(allBytes)), allBytes);
}

// Tests that strict decoding refuses any character outside the alphabet, line breaks included,
// and misplaced or missing padding.
TEST(Base64Test, StrictDecodeRefusesAnythingElse)
{
    for (std::string_view bad : { "Zm9v\nYmFy", "Zm9v YmFy", "Zm9vYmFy\n", "Zm9v-_Fy", "Zm9vYg", "Zm9vYg=", "Zm=vYg==",
                                  "Zg===", "====", "Z===", "data:image/png;base64,Zm9v", "5Lit\r\n" }) {
        EXPECT_EQ(Base64::decode(bad), std::nullopt) << bad;
    }
}

// Tests the lenient decoding used for armoured keys: unknown characters are skipped.
TEST(Base64Test, LenientDecodeSkipsUnknownCharacters)
{
    EXPECT_EQ(Base64::decodeIgnoringUnknownCharacters("Zm9v\nYmFy\r\n"), "foobar");
    EXPECT_EQ(Base64::decodeIgnoringUnknownCharacters("Zm9vYg"), "foob");
    EXPECT_EQ(Base64::decodeIgnoringUnknownCharacters("Z"), std::nullopt);
}

} // namespace
