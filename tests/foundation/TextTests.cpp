#include <gtest/gtest.h>

#include "platform/foundation/Text.h"

namespace {

// Tests that characters are counted as the user sees them, not as bytes or code points.
TEST(TextTest, CountsUserPerceivedCharacters)
{
    struct Case {
        std::string_view text;
        std::size_t count;
    };
    const Case cases[] = {
        { "", 0 },
        { "abc", 3 },
        { "王者荣耀", 4 },
        { "简单描述您的问题", 8 },
        { "e\xCC\x81", 1 },                                 // e + combining acute
        { "\xE2\x9D\xA4\xEF\xB8\x8F", 1 },                  // heart + variation selector 16
        { "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 1 },          // thumbs up + skin tone
        { "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1 }, // family
        { "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5", 2 },         // two flags
        { "\xF0\x9F\x87\xA8\xF0\x9F\x87\xB3\xF0\x9F\x87\xAF", 2 },                         // flag + lone indicator
        { "1\xEF\xB8\x8F\xE2\x83\xA3", 1 },                 // keycap one
        { "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", 1 },      // Hangul jamo L V T
        { "\r\n", 1 },
        { "a\n\nb", 4 },
        { "a\xE2\x80\x8D" "b", 2 },                         // joiner after a letter joins nothing more
        { "\xff\xfe", 2 },                                  // invalid bytes count one each
        { "          ", 10 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::characterCount(c.text), c.count) << c.text;
}

// Tests taking and dropping whole characters at either end.
TEST(TextTest, TakesWholeCharacters)
{
    const std::string text = "张三\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "ab";
    EXPECT_EQ(Text::prefixCharacters(text, 1), "张");
    EXPECT_EQ(Text::prefixCharacters(text, 3), "张三\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    EXPECT_EQ(Text::prefixCharacters(text, 10), text);
    EXPECT_EQ(Text::suffixCharacters(text, 3), "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "ab");
    EXPECT_EQ(Text::suffixCharacters("6222021234", 4), "1234");
    EXPECT_EQ(Text::suffixCharacters(text, 0), "");
    EXPECT_EQ(Text::suffixCharacters("", 0), "");
    EXPECT_EQ(Text::droppingLastCharacter("张三\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), "张三");
    EXPECT_EQ(Text::droppingLastCharacter(""), "");
}

// Tests converting UTF-16 ranges to byte ranges and back with Chinese text and surrogate pairs.
TEST(TextTest, ConvertsUTF16RangesWithChineseAndEmoji)
{
    const std::string text = "a中\xF0\x9F\x98\x80" "b"; // a(1 byte, 1 unit) 中(3, 1) 😀(4, 2) b(1, 1)
    EXPECT_EQ(Text::utf16Length(text), 5u);
    EXPECT_EQ(Text::toUTF16(text), u"a中\U0001F600b");
    EXPECT_EQ(Text::fromUTF16(u"a中\U0001F600b"), text);

    struct Case {
        std::size_t utf16;
        std::optional<std::size_t> byte;
    };
    for (const Case& c : { Case { 0, 0 }, Case { 1, 1 }, Case { 2, 4 }, Case { 3, std::nullopt }, Case { 4, 8 },
                           Case { 5, 9 }, Case { 6, std::nullopt } }) {
        EXPECT_EQ(Text::byteOffset(text, c.utf16), c.byte) << c.utf16;
        if (c.byte) {
            EXPECT_EQ(Text::utf16Offset(text, *c.byte), c.utf16);
        }
    }
    EXPECT_EQ(Text::utf16Offset(text, 2), std::nullopt);
    EXPECT_EQ(Text::utf16Offset(text, 10), std::nullopt);

    EXPECT_EQ(Text::byteRange(text, { 1, 3 }), std::make_pair(std::size_t { 1 }, std::size_t { 8 }));
    EXPECT_EQ(Text::utf16Range(text, 1, 8), (NSRange { 1, 3 }));
    EXPECT_EQ(Text::utf16Range(text, 8, 1), std::nullopt);
    EXPECT_TRUE(Text::isValidUTF16Range(text, { 5, 0 }));
    EXPECT_FALSE(Text::isValidUTF16Range(text, { 2, 1 }));
    EXPECT_FALSE(Text::isValidUTF16Range(text, { 4, 2 }));
    EXPECT_FALSE(Text::isValidUTF16Range(text, { SIZE_MAX, 2 }));
}

// Tests replacing a UTF-16 range, as a text field applies an edit.
TEST(TextTest, ReplacesUTF16Ranges)
{
    const std::string text = "价格\xF0\x9F\x98\x80" "12";
    EXPECT_EQ(Text::replacingUTF16Range(text, { 2, 2 }, "."), "价格.12");
    EXPECT_EQ(Text::replacingUTF16Range(text, { 6, 0 }, "3"), text + "3");
    EXPECT_EQ(Text::replacingUTF16Range(text, { 0, 0 }, "¥"), "¥" + text);
    EXPECT_EQ(Text::replacingUTF16Range("", { 0, 0 }, "0."), "0.");
    EXPECT_EQ(Text::replacingUTF16Range(text, { 3, 1 }, "x"), std::nullopt);
    EXPECT_EQ(Text::replacingUTF16Range(text, { 5, 3 }, "x"), std::nullopt);
}

// Tests UTF-8 validity, lower-casing, trimming, splitting and replacing.
TEST(TextTest, EverydayHelpers)
{
    EXPECT_TRUE(Text::isValidUTF8("王者 abc"));
    for (std::string_view bad : { "\xff", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80" })
        EXPECT_FALSE(Text::isValidUTF8(bad)) << bad;

    EXPECT_EQ(Text::lowercased("HTTPS://Help.Example.COM/ÀÉ"), "https://help.example.com/àé");
    EXPECT_EQ(Text::lowercased("AB\xff"), "ab\xff");
    // Nothing after an embedded NUL is lost (a path "/NewPay.aspx%00.png" stays a picture).
    EXPECT_EQ(Text::lowercased(std::string("/NewPay.aspx\0.PNG", 17)), std::string("/newpay.aspx\0.png", 17));
    EXPECT_EQ(Text::validUTF8(std::string("a\xff\0b", 4)), std::string("a\xEF\xBF\xBD\0b", 6));
    EXPECT_TRUE(Text::hasPrefix("http://help", "http://"));
    EXPECT_FALSE(Text::hasPrefix("http", "http://"));
    EXPECT_TRUE(Text::hasSuffix("a.png", ".png"));

    EXPECT_EQ(Text::trimmed(" \t 王 五 \n"), "王 五");
    EXPECT_EQ(Text::trimmed("\xE3\x80\x80" "abc" "\xE3\x80\x80"), "abc"); // ideographic spaces
    EXPECT_EQ(Text::trimmed(" \n "), "");

    EXPECT_EQ(Text::components("a=b=c", "="), (std::vector<std::string> { "a", "b", "c" }));
    EXPECT_EQ(Text::components("=a=", "="), (std::vector<std::string> { "", "a", "" }));
    EXPECT_EQ(Text::components("abc", ""), (std::vector<std::string> { "abc" }));
    EXPECT_EQ(Text::replacingOccurrences("1 3 8", " ", ""), "138");
    EXPECT_EQ(Text::replacingOccurrences("aaa", "aa", "b"), "ba");
    EXPECT_EQ(Text::replacingOccurrences("abc", "", "x"), "abc");
}

} // namespace
