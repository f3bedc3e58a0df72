#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/PayAmounts.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Expand/MoneyText.h"

namespace {

// The value a reply carries, read from its JSON text as a reply is.
JSON replied(const std::string& value)
{
    return JSON::parse(R"({"v":)" + value + "}").value_or(JSON())["v"];
}

// Tests that every number a server may write reads as its exact decimal value: large amounts with
// a fraction part (which the shortest number text writes with an exponent), exponent forms of
// numbers and of numeric texts, and the amounts in fen and the points read through the same rule.
TEST(MoneyFromJSONTests, NumbersReadAsTheirExactValue)
{
    struct Case {
        const char* reply;
        const char* money;
        const char* yuanFromFen;
        std::int64_t points;
    };
    const Case cases[] = {
        { "100000.00", "100000.00", "1000.00", 100000 },
        { "123456.78", "123456.78", "1234.57", 123456 },
        { "999999.99", "999999.99", "10000.00", 999999 },
        { "12345678901.5", "12345678901.50", "123456789.02", 12345678901 },
        { "1e+05", "100000.00", "1000.00", 100000 },
        { "1.5E7", "15000000.00", "150000.00", 15000000 },
        { "2.5e-3", "0.00", "0.00", 0 },
        { "0.005", "0.01", "0.00", 0 },
        { "1.005", "1.01", "0.01", 1 },
        { "8.9e2", "890.00", "8.90", 890 },
        { R"("1e+05")", "100000.00", "1000.00", 100000 },
        { R"("8.9E2")", "890.00", "8.90", 890 },
        { R"(" 12.5 ")", "12.50", "0.13", 12 },
        { R"("12abc")", "0.00", "0.00", 0 },
        { "1e30", "0.00", "0.00", 0 },
        { "null", "0.00", "0.00", 0 },
    };
    for (const Case& testCase : cases) {
        const JSON value = replied(testCase.reply);
        EXPECT_EQ(moneyText(value), testCase.money) << testCase.reply;
        EXPECT_EQ(yuanFromFen(value).formatted(2), testCase.yuanFromFen) << testCase.reply;
        EXPECT_EQ(PayAmounts::pointsValue(value), testCase.points) << testCase.reply;
    }
    EXPECT_EQ(decimalValue(replied("100000.01")).description(), "100000.01");
    EXPECT_EQ(decimalValue(replied("0.1")).description(), "0.1") << "the decimal written, not the binary float's";
    EXPECT_FALSE(exactDecimal(replied(R"("abc")")));
    EXPECT_FALSE(exactDecimal(replied("true")));
}

} // namespace
