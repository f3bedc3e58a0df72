#include <gtest/gtest.h>

#include "app/Class/Root/URLHelpers.h"

// Found by the test framework next to the type, so a failed check reads as (code, text).
static void PrintTo(const RechargeAmountCheck& check, std::ostream* out)
{
    *out << "(" << check.code << ", " << check.text << ")";
}

namespace {

struct ParameterCase {
    const char* name;
    const char* url;
    const char* expected;
};

// Tests that getParameter reads whole keys only, ignores letter case, and takes the name literally.
TEST(URLHelpersTests, GetParameter)
{
    const ParameterCase cases[] {
        { "id", "http://h/p?id=12&x=1", "12" },
        { "id", "http://h/p?x=1&id=12", "12" },
        { "id", "http://h/p?x=1", "" },
        { "order", "http://h/pay?order=5", "5" },
        { "id", "http://h/p?orderid=7&id=5", "5" },
        { "id", "http://h/p?orderid=7", "" },
        { "ID", "http://h/p?id=9", "9" },
        { "id", "http://h/p?ID=CS9", "CS9" },
        { "a.b", "http://h/p?axb=1&a.b=2", "2" },
        { "a(", "http://h/p?a(=3", "3" },
        { "id", "http://h/p?id=&x=1", "" },
        { "id", "id=4", "4" },
    };
    for (const ParameterCase& testCase : cases)
        EXPECT_EQ(getParameter(testCase.name, testCase.url), testCase.expected)
            << testCase.name << " in " << testCase.url;
}

// Tests that findURLs gives the addresses in order of appearance, and none for plain text.
TEST(URLHelpersTests, FindURLs)
{
    EXPECT_EQ(findURLs("激活请访问www.example.com，或者https://shop.example.cn:8080/a/b?c=1 了解详情"),
        (std::vector<std::string> { "www.example.com", "https://shop.example.cn:8080/a/b?c=1" }));
    EXPECT_EQ(findURLs("FTP://files.example.org/x and ftp://files.example.org/x"),
        (std::vector<std::string> { "FTP://files.example.org/x", "ftp://files.example.org/x" }));
    EXPECT_TRUE(findURLs("没有地址的文字").empty());
}

// Tests the digest helpers against the standard MD5 test value.
TEST(URLHelpersTests, DigestHelpers)
{
    EXPECT_EQ(hexString(std::string("\x00\xAB\x10", 3)), "00ab10");
    EXPECT_EQ(hexString(""), "");
    EXPECT_EQ(md5Data("abc").size(), 16u);
    EXPECT_EQ(hexString(md5Data("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

// Tests the top-up amount check at its limits, with exact decimal rounding.
TEST(URLHelpersTests, ValidateRechargeAmount)
{
    const RechargeAmountCheck tooSmall { 2, "最小充值金额为1元" };
    const RechargeAmountCheck tooLarge { 1, "最大充值金额为999999元" };
    const RechargeAmountCheck notANumber { 3, "请输入有效的数字" };
    const std::vector<std::pair<const char*, RechargeAmountCheck>> cases {
        { "0.99", tooSmall },
        { "1", { 0, "100" } },
        { "0.995", tooSmall },
        { "0.99999", { 0, "100" } },
        { "1.005", { 0, "100" } },
        { "12.345", { 0, "1234" } },
        { "999999.99", { 0, "99999999" } },
        { "999999.99001", { 0, "99999999" } },
        { "999999.994", tooLarge },
        { "999999.995", tooLarge },
        { "1000000", tooLarge },
        { "123456789012345678901234567890", tooLarge },
        { "-5", tooSmall },
        { "abc", notANumber },
        { "", notANumber },
        { "12元", notANumber },
        // Only ASCII digits make a number: full-width, Arabic-Indic and Devanagari digits and a
        // vertical tab do not, however many there are.
        { "\xEF\xBC\x91\xEF\xBC\x90\xEF\xBC\x90", notANumber },
        { "\xD9\xA1\xD9\xA0\xD9\xA0", notANumber },
        { "\xE0\xA5\xA7\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6\xE0\xA5\xA6", notANumber },
        { "\v123456789012345678901234567890", notANumber },
        { " -123456789012345678901234567890 ", tooSmall },
        // The whole text is the number: a line break, vertical tab or NEL after it is no end.
        { "1\v", notANumber },
        { "1\xC2\x85", notANumber },
        { "123456789012345678901234567890\v", notANumber },
        { "1\n2", notANumber },
    };
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(validateRechargeAmount(amount), expected) << '"' << amount << '"';
}

// Tests that values appended to a URL's query cannot add keys or change its meaning.
TEST(URLHelpersTests, AppendingQueryEncodesValues)
{
    EXPECT_EQ(appendingQuery("http://h/p", { { "q", "a b&c=d#e" }, { "名", "值" } }),
        "http://h/p?q=a%20b%26c%3Dd%23e&%E5%90%8D=%E5%80%BC");
    EXPECT_EQ(appendingQuery("http://h/p?x=1", { { "y", "2" } }), "http://h/p?x=1&y=2");
    EXPECT_EQ(appendingQuery("http://h/p", {}), "http://h/p");
    EXPECT_EQ(appendingQuery("http://h/p?", { { "y", "2" } }), "http://h/p?y=2");
    EXPECT_EQ(appendingQuery("http://h/p?x=1&", { { "y", "2" } }), "http://h/p?x=1&y=2");
    // A query whose last value ends in "?" keeps that value whole.
    EXPECT_EQ(appendingQuery("http://h/p?x=1?", { { "y", "2" } }), "http://h/p?x=1?&y=2");
}

} // namespace
