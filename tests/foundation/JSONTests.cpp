#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/foundation/JSON.h"

namespace {

JSON parsed(std::string_view text)
{
    auto value = JSON::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(JSON::missing());
}

struct ReadingCase {
    const char* name;
    JSON value;
    int64_t intValue;
    double doubleValue;
    std::string stringValue;
    bool boolValue;
};

class JSONReadingTest : public testing::TestWithParam<ReadingCase> { };

// Tests that every kind of value reads as an integer, a double, a float, a text and a Boolean by
// the lenient rules (numeric texts count by their value, missing and null read as the defaults).
TEST_P(JSONReadingTest, ReadsEveryKindByTheLenientRules)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.value.intValue(), c.intValue);
    EXPECT_DOUBLE_EQ(c.value.doubleValue(), c.doubleValue);
    EXPECT_FLOAT_EQ(c.value.floatValue(), static_cast<float>(c.doubleValue));
    EXPECT_EQ(c.value.stringValue(), c.stringValue);
    EXPECT_EQ(c.value.boolValue(), c.boolValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, JSONReadingTest,
    testing::Values(
        ReadingCase { "missing", JSON::missing(), 0, 0, "", false },
        ReadingCase { "null", JSON::null(), 0, 0, "", false },
        ReadingCase { "true", JSON(true), 1, 1, "true", true },
        ReadingCase { "false", JSON(false), 0, 0, "false", false },
        ReadingCase { "integer", parsed("42"), 42, 42, "42", true },
        ReadingCase { "zero", parsed("0"), 0, 0, "0", false },
        ReadingCase { "negativeInteger", parsed("-6"), -6, -6, "-6", true },
        ReadingCase { "bigId", parsed("12345678901234567"), 12345678901234567, 12345678901234567.0, "12345678901234567", true },
        ReadingCase { "fraction", parsed("12.5"), 12, 12.5, "12.5", true },
        ReadingCase { "negativeFraction", parsed("-0.5"), 0, -0.5, "-0.5", true },
        ReadingCase { "wholeFloat", parsed("100.0"), 100, 100, "100", true },
        ReadingCase { "largeFloat", parsed("100000.00"), 100000, 100000, "100000", true },
        ReadingCase { "exponentNumber", parsed("1.5E+7"), 15000000, 15000000, "15000000", true },
        ReadingCase { "smallExponentNumber", parsed("2.5e-7"), 0, 2.5e-7, "0.00000025", true },
        ReadingCase { "hugeFloat", parsed("1e21"), INT64_MAX, 1e21, "1000000000000000000000", true },
        ReadingCase { "numericText", JSON("123"), 123, 123, "123", true },
        ReadingCase { "negativeNumericText", JSON("-6"), -6, -6, "-6", true },
        ReadingCase { "priceText", JSON(" 3.50 "), 3, 3.5, " 3.50 ", true },
        ReadingCase { "zeroText", JSON("0"), 0, 0, "0", false },
        ReadingCase { "exponentText", JSON("1e3"), 1000, 1000, "1e3", true },
        ReadingCase { "bigIdText", JSON("12345678901234567"), 12345678901234567, 12345678901234567.0, "12345678901234567", true },
        ReadingCase { "trailingGarbageText", JSON("12abc"), 0, 0, "12abc", false },
        ReadingCase { "hexText", JSON("0x1F"), 0, 0, "0x1F", false },
        ReadingCase { "infText", JSON("inf"), 0, 0, "inf", false },
        ReadingCase { "chineseText", JSON("王者荣耀"), 0, 0, "王者荣耀", false },
        ReadingCase { "trueText", JSON("TRUE"), 0, 0, "TRUE", true },
        ReadingCase { "yesText", JSON("yes"), 0, 0, "yes", true },
        ReadingCase { "emptyText", JSON::emptyText(), 0, 0, "", false },
        ReadingCase { "array", parsed("[1,2]"), 0, 0, "", false },
        ReadingCase { "object", parsed(R"({"a":1})"), 0, 0, "", false }),
    [](const testing::TestParamInfo<ReadingCase>& testCase) { return std::string(testCase.param.name); });

// Tests that integer readings clamp values beyond 64 bits instead of overflowing.
TEST(JSONTest, IntegerReadingClampsHugeValues)
{
    EXPECT_EQ(parsed("1e300").intValue(), INT64_MAX);
    EXPECT_EQ(parsed("-1e300").intValue(), INT64_MIN);
    EXPECT_EQ(parsed("18446744073709551615").intValue(), INT64_MAX);
    EXPECT_EQ(JSON("99999999999999999999999").intValue(), INT64_MAX);
    EXPECT_EQ(parsed("18446744073709551615").stringValue(), "18446744073709551615");
}

// Tests that reading a key or an index never fails and that missing is told apart from null.
TEST(JSONTest, MissingAndNullAreDistinct)
{
    JSON reply = parsed(R"({"data":null,"list":[{"id":7}],"msg":""})");
    EXPECT_TRUE(reply["data"].isNull());
    EXPECT_TRUE(reply["data"].exists());
    EXPECT_FALSE(reply["nothing"].exists());
    EXPECT_FALSE(reply["nothing"].isNull());
    EXPECT_TRUE(reply["nothing"].isMissingOrNull());
    EXPECT_TRUE(reply.contains("data"));
    EXPECT_FALSE(reply.contains("nothing"));

    EXPECT_EQ(reply["list"][0]["id"].intValue(), 7);
    EXPECT_FALSE(reply["list"][1].exists());
    EXPECT_FALSE(reply["list"][-1].exists());
    EXPECT_FALSE(reply["list"]["id"].exists());
    EXPECT_FALSE(reply["msg"][0].exists());
    EXPECT_FALSE(reply["nothing"]["deeper"][3]["still"].exists());
    EXPECT_EQ(reply["nothing"]["deeper"].stringValue(), "");

    EXPECT_NE(JSON::null(), JSON::missing());
    EXPECT_NE(JSON::emptyText(), JSON::missing());
    EXPECT_NE(JSON::emptyText(), JSON::null());
    EXPECT_TRUE(JSON::emptyText().isString());
}

// Tests the strict readings that accept only one kind of value.
TEST(JSONTest, OptionalReadingsAcceptOnlyTheirKind)
{
    EXPECT_EQ(JSON("A1").optionalString(), "A1");
    EXPECT_EQ(JSON(5).optionalString(), std::nullopt);
    EXPECT_EQ(JSON::missing().optionalString(), std::nullopt);
    EXPECT_EQ(JSON(5).optionalInt(), 5);
    EXPECT_EQ(parsed("2.9").optionalInt(), 2);
    EXPECT_EQ(JSON("5").optionalInt(), std::nullopt);
    EXPECT_EQ(JSON::null().optionalInt(), std::nullopt);
}

// Tests counts, array and dictionary views, and key order.
TEST(JSONTest, CountsAndViews)
{
    JSON value = parsed(R"({"b":[1,"2",null],"a":{"y":1,"x":2},"c":"text"})");
    EXPECT_EQ(value.count(), 3u);
    EXPECT_EQ(value["b"].count(), 3u);
    EXPECT_EQ(value["c"].count(), 0u);
    EXPECT_EQ(value["missing"].count(), 0u);
    EXPECT_TRUE(value["c"].empty());

    auto elements = value["b"].arrayValue();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1].intValue(), 2);
    EXPECT_TRUE(elements[2].isNull());
    EXPECT_TRUE(value["a"].arrayValue().empty());
    EXPECT_TRUE(value["b"].dictionaryValue().empty());

    auto members = value["a"].dictionaryValue();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].first, "x");
    EXPECT_EQ(members[1].second.intValue(), 1);
    EXPECT_EQ(value.keys(), (std::vector<std::string> { "a", "b", "c" }));
}

// Tests whole-value equality: by content, across number representations, never across kinds.
TEST(JSONTest, EqualityComparesWholeValues)
{
    JSON row = parsed(R"({"id":"3","name":"区服","list":[1,2]})");
    EXPECT_EQ(row, parsed(R"({"list":[1,2],"name":"区服","id":"3"})"));
    EXPECT_EQ(row, JSON::object({ { "id", "3" }, { "name", "区服" }, { "list", JSON::array({ 1, 2 }) } }));
    EXPECT_NE(row, parsed(R"({"id":3,"name":"区服","list":[1,2]})"));
    EXPECT_NE(row, parsed(R"({"id":"3","name":"区服","list":[2,1]})"));
    EXPECT_NE(row, parsed(R"({"id":"3","name":"区服"})"));
    EXPECT_EQ(parsed("1"), parsed("1.0"));
    EXPECT_NE(JSON(1), JSON(true));
    EXPECT_NE(JSON(1), JSON("1"));
    EXPECT_EQ(JSON::missing(), JSON::missing());
    EXPECT_EQ(JSON::null(), JSON(nullptr));
}

// Tests that parsing accepts top-level fragments and refuses what is not JSON.
TEST(JSONTest, ParsesFragmentsAndRefusesGarbage)
{
    EXPECT_EQ(parsed(R"("text")").stringValue(), "text");
    EXPECT_EQ(parsed(" 12 ").intValue(), 12);
    EXPECT_TRUE(parsed("true").boolValue());
    EXPECT_TRUE(parsed("null").isNull());
    EXPECT_EQ(parsed(R"({"status":0,"msg":"成功"})")["msg"].stringValue(), "成功");

    for (std::string_view garbage : { "", "   ", "<html>502 Bad Gateway</html>", "{\"a\":", "[1,2", "{'a':1}",
                                      "nul", "1 2", "\"unterminated", "{\"a\":1}}", "\xff\xfe" }) {
        EXPECT_FALSE(JSON::parse(garbage).has_value()) << garbage;
    }
    // The whole body is read: a NUL byte is no end of the text but a fault in it, wherever it is.
    using namespace std::string_view_literals;
    for (std::string_view withNul : { R"({"status":0})"
                                      "\0garbage"sv,
             "{\"status\":0}\0"sv, "\0{}"sv, "[1,\0 2]"sv, "\"a\0b\""sv, "12\0"sv }) {
        EXPECT_FALSE(JSON::parse(withNul).has_value()) << withNul.size();
    }
}

// Tests that hostile nesting is refused before it can exhaust the stack, while brackets inside
// texts do not count and ordinary depth still parses.
TEST(JSONTest, RefusesExcessiveNesting)
{
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_FALSE(JSON::parse(nested(1'000'000)).has_value());
    EXPECT_FALSE(JSON::parse(nested(513)).has_value());

    auto deepest = JSON::parse(nested(512));
    ASSERT_TRUE(deepest.has_value());
    JSON copy = *deepest;
    copy.append(1);
    EXPECT_NE(copy, *deepest);

    auto text = JSON::parse("[\"" + std::string(2000, '[') + "\\\"{\"]");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ((*text)[0].stringValue().size(), 2002u);
    EXPECT_FALSE(JSON::parse("[\"a\\\\\"," + nested(600) + "]").has_value());
}

// Tests that a copy never changes when the original is written, nor the original when a copy or
// a view is written.
TEST(JSONTest, WritesCopyOnWrite)
{
    JSON original = parsed(R"({"list":[{"id":1},{"id":2}],"total":2})");
    JSON copy = original;
    JSON row = original["list"][0];

    original.set("total", 3);
    original["list"][1].set("ignored", true);
    EXPECT_EQ(copy["total"].intValue(), 2);
    EXPECT_EQ(original["total"].intValue(), 3);
    EXPECT_FALSE(original["list"][1].contains("ignored"));

    row.set("id", 9);
    EXPECT_EQ(row["id"].intValue(), 9);
    EXPECT_EQ(original["list"][0]["id"].intValue(), 1);
    EXPECT_EQ(copy["list"][0]["id"].intValue(), 1);

    copy.remove("total");
    EXPECT_FALSE(copy.contains("total"));
    EXPECT_EQ(original["total"].intValue(), 3);

    JSON list = original["list"];
    list.setAt(0, JSON::object({ { "id", 5 } }));
    list.removeAt(1);
    EXPECT_EQ(list.dump(), R"([{"id":5}])");
    EXPECT_EQ(original["list"].count(), 2u);
}

// Tests writes that turn missing/null into containers, ignore the wrong kind, and remove with missing.
TEST(JSONTest, WritesShapeTheValue)
{
    JSON object;
    object.set("a", 1).set("b", "x").set("a", JSON::missing());
    EXPECT_EQ(object.dump(), R"({"b":"x"})");

    JSON list = JSON::null();
    list.append(1).append(JSON::missing()).append("two");
    EXPECT_EQ(list.dump(), R"([1,"two"])");

    JSON text("fixed");
    text.set("a", 1).append(2).setAt(0, 3).removeAt(0);
    EXPECT_EQ(text, JSON("fixed"));

    JSON self = JSON::object({ { "k", 1 } });
    self.set("self", self);
    EXPECT_EQ(self.dump(), R"({"k":1,"self":{"k":1}})");
}

// Tests appending a list page to a list, and merging values of the same and of different kinds.
TEST(JSONTest, AppendsAndMergesLists)
{
    JSON rows = parsed(R"([{"id":1},{"id":2}])");
    JSON page = parsed(R"({"list":[{"id":3}]})");
    JSON held = rows;
    rows.appendContentsOf(page["list"]);
    EXPECT_EQ(rows.dump(), R"([{"id":1},{"id":2},{"id":3}])");
    EXPECT_EQ(held.count(), 2u);

    rows.appendContentsOf(rows);
    EXPECT_EQ(rows.count(), 6u);
    rows.appendContentsOf(JSON("not a list"));
    EXPECT_EQ(rows.count(), 6u);

    auto merged = held.merged(page["list"]);
    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->dump(), R"([{"id":1},{"id":2},{"id":3}])");

    EXPECT_FALSE(JSON::null().merged(page["list"]).has_value());
    EXPECT_FALSE(held.merged(page["absent"]).has_value());
    EXPECT_FALSE(held.merged(JSON::object()).has_value());

    auto objects = parsed(R"({"a":{"x":1,"y":2},"b":1})").merged(parsed(R"({"a":{"y":3},"c":[1]})"));
    ASSERT_TRUE(objects.has_value());
    EXPECT_EQ(objects->dump(), R"({"a":{"x":1,"y":3},"b":1,"c":[1]})");
    EXPECT_EQ(JSON(1).merged(parsed("2.5")), parsed("2.5"));
}

// Tests that values made in code dump as JSON and survive a trip through the library type.
TEST(JSONTest, BuildsDumpsAndConverts)
{
    JSON value = JSON::object({ { "name", "商品" }, { "price", "12.50" }, { "n", 3 }, { "ok", true },
                                { "none", nullptr }, { "list", JSON::array({ 1, "2" }) } });
    EXPECT_EQ(value.dump(), R"({"list":[1,"2"],"n":3,"name":"商品","none":null,"ok":true,"price":"12.50"})");
    EXPECT_EQ(JSON::parse(value.dump()), value);
    EXPECT_EQ(JSON::fromNlohmann(value.toNlohmann()), value);
    EXPECT_EQ(JSON::missing().dump(), "");
    EXPECT_FALSE(JSON::fromNlohmann(JSON::missing().toNlohmann()).exists());
    EXPECT_EQ(JSON(std::string("bad\xff")).dump(), "\"bad\xEF\xBF\xBD\"");
}

} // namespace
