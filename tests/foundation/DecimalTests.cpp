#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/foundation/Decimal.h"

namespace {

Decimal decimal(const char* text)
{
    std::optional<Decimal> value = Decimal::parse(text);
    EXPECT_TRUE(value) << text;
    return value.value_or(Decimal());
}

// Tests which texts read as numbers, and the exact value each gives.
TEST(DecimalTests, ParsesDecimalTextExactly)
{
    struct Case {
        const char* text;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        { "12.5", "12.5" },
        { "0.01", "0.01" },
        { "-3", "-3" },
        { " 7 ", "7" },
        { "+0.50", "0.5" },
        { ".5", "0.5" },
        { "7.", "7" },
        { "-0", "0" },
        { "007.100", "7.1" },
        { "99999999999999999999.999999999999999999", "99999999999999999999.999999999999999999" },
        { "0.0000000000000000005", "0.000000000000000001" },
        { "0.0000000000000000004", "0" },
        { "", std::nullopt },
        { "   ", std::nullopt },
        { "abc", std::nullopt },
        { "12a", std::nullopt },
        { "1.2.3", std::nullopt },
        { "1e3", std::nullopt },
        { "1,000", std::nullopt },
        { "-", std::nullopt },
        { ".", std::nullopt },
        { "--1", std::nullopt },
        { "- 1", std::nullopt },
        { "1 2", std::nullopt },
        { "\xEF\xBC\x91", std::nullopt }, // a full-width digit one
        { "100000000000000000000", "100000000000000000000" },
        { "-100000000000000000000", "-100000000000000000000" },
        { "100000000000000000000.000000000000000001", std::nullopt },
        { "100000000000000000001", std::nullopt },
    };
    for (const Case& testCase : cases) {
        std::optional<Decimal> parsed = Decimal::parse(testCase.text);
        ASSERT_EQ(parsed.has_value(), testCase.value.has_value()) << testCase.text;
        if (parsed) {
            EXPECT_EQ(parsed->description(), *testCase.value) << testCase.text;
        }
    }
}

// Tests that rounding to two places goes half away from zero, on values a binary float gets wrong.
TEST(DecimalTests, RoundsHalfAwayFromZero)
{
    struct Case {
        const char* text;
        const char* formatted;
        std::int64_t cents;
    };
    const Case cases[] = {
        { "1.005", "1.01", 101 },
        { "-1.005", "-1.01", -101 },
        { "1.0049999", "1.00", 100 },
        { "2.675", "2.68", 268 },
        { "0.125", "0.13", 13 },
        { "12.5", "12.50", 1250 },
        { "-3", "-3.00", -300 },
        { "-0.004", "0.00", 0 },
        { "-0.005", "-0.01", -1 },
        { "999999.995", "1000000.00", 100000000 },
    };
    for (const Case& testCase : cases) {
        Decimal value = decimal(testCase.text);
        EXPECT_EQ(value.formatted(), testCase.formatted) << testCase.text;
        EXPECT_EQ(value.cents(), testCase.cents) << testCase.text;
    }
    EXPECT_EQ(decimal("2.5").formatted(0), "3");
    EXPECT_EQ(decimal("-2.5").rounded(0).description(), "-3");
    EXPECT_EQ(decimal("1.23456").formatted(4), "1.2346");
}

// Tests that sums, differences and products are exact and that overflow gives none.
TEST(DecimalTests, ArithmeticIsExact)
{
    EXPECT_EQ(decimal("0.1").adding(decimal("0.2")), decimal("0.3"));
    EXPECT_EQ(decimal("10").subtracting(decimal("10.01"))->description(), "-0.01");
    EXPECT_EQ(decimal("19.99").multipliedBy(3)->description(), "59.97");
    EXPECT_EQ(decimal("-0.5").multipliedBy(-4), Decimal::fromInteger(2));
    EXPECT_EQ(Decimal::fromCents(-1234).description(), "-12.34");

    Decimal huge = decimal("99999999999999999999");
    EXPECT_FALSE(huge.adding(huge));
    EXPECT_FALSE(huge.multipliedBy(10));
    EXPECT_FALSE(huge.multipliedBy(INT64_MIN));
    EXPECT_FALSE(huge.multipliedByPowerOf10(1));
    EXPECT_FALSE(huge.multipliedByPowerOf10(19));
}

// Tests that whatever rounding and formatting give, parsing reads back: rounding the largest
// values up reaches the bound, which is itself a value.
TEST(DecimalTests, FormatAndParseAgreeAtTheBound)
{
    for (const char* text : { "99999999999999999999.5", "-99999999999999999999.999999999999999999", "99999999999999999999.995" }) {
        const Decimal value = decimal(text);
        for (int places : { 0, 2 }) {
            const Decimal rounded = value.rounded(places);
            EXPECT_EQ(Decimal::parse(rounded.description()), rounded) << text << " " << places;
            EXPECT_EQ(Decimal::parse(value.formatted(places)), rounded) << text << " " << places;
        }
    }
    EXPECT_EQ(decimal("99999999999999999999.5").rounded(0).description(), "100000000000000000000");
}

// Tests the steps of turning a typed top-up amount into cents: ×100, round to 2 places, integer part.
TEST(DecimalTests, ScalesRoundsAndTruncates)
{
    struct Case {
        const char* amount;
        const char* centsText;
    };
    const Case cases[] = {
        { "1", "100" },
        { "0.99", "99" },
        { "0.99999", "100" },
        { "999999.99", "99999999" },
        { "12.3456", "1234" },
        { "-5", "-500" },
    };
    for (const Case& testCase : cases) {
        std::optional<Decimal> scaled = decimal(testCase.amount).multipliedByPowerOf10(2);
        ASSERT_TRUE(scaled) << testCase.amount;
        EXPECT_EQ(scaled->rounded(2).integerPart().description(), testCase.centsText) << testCase.amount;
    }
    EXPECT_EQ(decimal("-12.7").integerPart().description(), "-12");
    EXPECT_EQ(decimal("1234.5").multipliedByPowerOf10(-2)->description(), "12.345");
}

// Tests that comparison follows the numeric value, whatever the written form.
TEST(DecimalTests, ComparesByValue)
{
    EXPECT_EQ(decimal("1.50"), decimal("1.5"));
    EXPECT_LT(decimal("-2"), decimal("-1.99"));
    EXPECT_GT(decimal("0.001"), decimal("0"));
    EXPECT_LT(decimal("99999999"), decimal("99999999.01"));
    EXPECT_TRUE(decimal("-0.00").isZero());
    EXPECT_TRUE(decimal("-0.01").isNegative());
}

} // namespace

namespace {

// Tests that exponent forms read as the exact value of their text, as servers write numbers, and
// that what is no number, or too large to hold, still reads as none.
TEST(DecimalTests, ReadsExponentFormsExactly)
{
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        { "1e+05", "100000" },
        { "1E5", "100000" },
        { "1.0000000000000001e5", "100000.00000000001" },
        { "2.5e-3", "0.0025" },
        { "-7e2", "-700" },
        { "+12.345e1", "123.45" },
        { "0.05e-16", "0.000000000000000005" },
        { "5e-19", "0.000000000000000001" },
        { "4e-19", "0" },
        { "1e-999999999999999999999", "0" },
        { "0e999999999999", "0" },
        { "1e20", "100000000000000000000" },
        { "10000000000000000000000e-3", "10000000000000000000" },
        { " 12.5 ", "12.5" },
        { "1e21", std::nullopt },
        { "1e999999999999", std::nullopt },
        { "1e", std::nullopt },
        { "e5", std::nullopt },
        { ".e5", std::nullopt },
        { "1e5.5", std::nullopt },
        { "1e+-5", std::nullopt },
        { "1 e5", std::nullopt },
        { "1ee5", std::nullopt },
        { "0x1p3", std::nullopt },
    };
    for (const auto& [text, value] : cases) {
        const std::optional<Decimal> parsed = Decimal::parseScientific(text);
        ASSERT_EQ(parsed.has_value(), value.has_value()) << text;
        if (parsed) {
            EXPECT_EQ(parsed->description(), *value) << text;
        }
    }
    const std::string manyDigits = "1" + std::string(2000, '0') + "e-1999";
    EXPECT_EQ(Decimal::parseScientific(manyDigits)->description(), "10");
    // Zeros in front of the digits count too: the exponent has to be read far enough to pass them.
    const std::string manyZeros = "0." + std::string(2015, '0') + "1e";
    EXPECT_EQ(Decimal::parseScientific(manyZeros + "2020")->description(), "10000");
    EXPECT_EQ(Decimal::parseScientific("-" + manyZeros + "+2016")->description(), "-1");
    EXPECT_FALSE(Decimal::parseScientific(manyZeros + "3000"));
    EXPECT_FALSE(Decimal::parseScientific(manyZeros + "99999999999999999999"));
    EXPECT_EQ(Decimal::parseScientific(manyZeros + "-5")->description(), "0");
}

// Tests that division rounds the exact quotient half away from zero, on values a binary float
// divides wrongly, and refuses a zero divisor and a quotient too large to hold.
TEST(DecimalTests, DividesWithMoneyRounding)
{
    struct Case {
        const char* dividend;
        const char* divisor;
        int places;
        const char* quotient;
    };
    const Case cases[] = {
        { "1", "8", 2, "0.13" },
        { "1.005", "1", 2, "1.01" },
        { "-1", "8", 2, "-0.13" },
        { "1", "-8", 2, "-0.13" },
        { "10", "5", 2, "2" },
        { "2", "3", 2, "0.67" },
        { "1", "3", 18, "0.333333333333333333" },
        { "2", "3", 18, "0.666666666666666667" },
        { "0.0000001", "3", 2, "0" },
        { "99999999999999999999", "0.000000000000000001", 0, "" },
        { "100000000000000000000", "1", 2, "100000000000000000000" },
        { "100000000000000000000", "99999999999999999999.999999999999999999", 18, "1.000000000000000000" },
        { "0.000000000000000001", "99999999999999999999.999999999999999999", 18, "0" },
        { "12.5", "0.1", 0, "125" },
    };
    for (const Case& testCase : cases) {
        const auto quotient = decimal(testCase.dividend).dividedBy(decimal(testCase.divisor), testCase.places);
        if (std::string(testCase.quotient).empty()) {
            EXPECT_FALSE(quotient) << testCase.dividend << " / " << testCase.divisor;
            continue;
        }
        ASSERT_TRUE(quotient) << testCase.dividend << " / " << testCase.divisor;
        EXPECT_EQ(*quotient, decimal(testCase.quotient)) << testCase.dividend << " / " << testCase.divisor;
    }
    EXPECT_FALSE(decimal("1").dividedBy(Decimal(), 2));
}

} // namespace
