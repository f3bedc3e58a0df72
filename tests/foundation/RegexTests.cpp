#include <gtest/gtest.h>

#include "platform/foundation/Regex.h"

namespace {

// Tests searching, whole matches and case-insensitivity, including Chinese text.
TEST(RegexTest, SearchesAndMatchesWhole)
{
    EXPECT_TRUE(Regex::search("id=([^&]*)", "?ID=5", Regex::Options::CaseInsensitive));
    EXPECT_FALSE(Regex::search("id=([^&]*)", "?ID=5"));
    EXPECT_TRUE(Regex::matchesWhole("^1[0-9]{10}$", "13800138000"));
    EXPECT_TRUE(Regex::matchesWhole("[0-9]+", "123"));
    EXPECT_FALSE(Regex::matchesWhole("[0-9]+", "123a"));
    EXPECT_TRUE(Regex::matchesWhole("a|ab", "ab"));
    EXPECT_TRUE(Regex::matchesWhole("[\\x{4e00}-\\x{9fa5}]{2,4}", "王者荣耀"));
    EXPECT_FALSE(Regex::matchesWhole("[\\x{4e00}-\\x{9fa5}]{2,4}", "王者荣耀!"));
    EXPECT_FALSE(Regex::search("(unclosed", "(unclosed"));
    EXPECT_FALSE(Regex::create("a)(b").has_value());
    EXPECT_FALSE(Regex::search("abc", "ab\xff" "c"));
}

// Tests reading a capture group, with a name escaped so it matches only itself.
TEST(RegexTest, ReadsFirstCaptureGroup)
{
    auto parameter = [](const std::string& name, const std::string& query) {
        return Regex::firstCapture("(?:^|[?&])" + Regex::escape(name) + "=([^&]*)(&|$)", query,
                                   Regex::Options::CaseInsensitive);
    };
    EXPECT_EQ(parameter("id", "orderid=7&id=5"), "5");
    EXPECT_EQ(parameter("ID", "http://a.com/x?GameID=3&id=9"), "9");
    EXPECT_EQ(parameter("id", "orderid=7"), std::nullopt);
    EXPECT_EQ(parameter("a.b", "axb=1&a.b=2"), "2");
    EXPECT_EQ(parameter("name", "name=&x=1"), "");

    auto regex = Regex::create("(a)|(b)");
    ASSERT_TRUE(regex.has_value());
    EXPECT_EQ(regex->firstCapture("b", 1), std::nullopt);
    EXPECT_EQ(regex->firstCapture("b", 2), "b");
    EXPECT_EQ(regex->firstCapture("b", 0), "b");
    EXPECT_EQ(regex->firstCapture("b", 7), std::nullopt);
}

// Tests replacing every match literally, empty alternatives included, and listing all matches.
TEST(RegexTest, ReplacesAndListsAllMatches)
{
    EXPECT_EQ(Regex::replacingAll("<[^>]*>|", "<p>商品<b>说明</b></p>", ""), "商品说明");
    EXPECT_EQ(Regex::replacingAll("[0-9]", "a1b22", "\\0$1"), "a\\0$1b\\0$1\\0$1");
    EXPECT_EQ(Regex::replacingAll("(", "keep", "x"), "keep");
    // Embedded NULs in the text or the replacement do not end the result.
    EXPECT_EQ(Regex::replacingAll("b", std::string("a\0b\0c", 5), "B"), std::string("a\0B\0c", 5));
    EXPECT_EQ(Regex::replacingAll("b", "abc", std::string("\0", 1)), std::string("a\0c", 3));

    auto urls = Regex::create("(https?|ftp)://[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}(:[0-9]+)?(/[^\\s]*)?|www\\.[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}");
    ASSERT_TRUE(urls.has_value());
    EXPECT_EQ(urls->allMatches("联系 http://a.example.com:80/x?y=1 或 www.example.cn 谢谢"),
              (std::vector<std::string> { "http://a.example.com:80/x?y=1", "www.example.cn" }));
    EXPECT_TRUE(urls->allMatches("没有网址").empty());
}

// Tests that patterns that are not valid UTF-8 or hold a NUL are refused instead of reaching the
// regex engine, and that escaping such text gives a pattern that matches the text as matched.
TEST(RegexTest, OddPatternsAreRefusedOrEscaped)
{
    for (std::string_view bad : { std::string_view("a\xff"), std::string_view("\xC0\xAF"), std::string_view("(\xE4\xB8)"),
             std::string_view("a\0b", 3) })
        EXPECT_FALSE(Regex::create(bad).has_value()) << bad;
    const std::string name = "i\xff" "d";
    auto escaped = Regex::create(Regex::escape(name) + "=([^&]*)");
    ASSERT_TRUE(escaped.has_value());
    EXPECT_EQ(escaped->firstCapture("x=1&i\xff" "d=7"), "7");
    // Matches are pieces of the text as given, broken bytes included.
    EXPECT_EQ(Regex::create("w.x")->allMatches("aw\x9d" "x"), (std::vector<std::string> { "w\x9d" "x" }));
    EXPECT_EQ(Regex::firstCapture("(w.)x", "\xffw\x9d" "x"), "w\x9d");
    auto withNul = Regex::create(Regex::escape(std::string("a\0b", 3)));
    ASSERT_TRUE(withNul.has_value());
    EXPECT_TRUE(withNul->search(std::string("xa\0bx", 5)));
    EXPECT_FALSE(withNul->search("ab"));
}

} // namespace
