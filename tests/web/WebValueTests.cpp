#include "platform/foundation/JSON.h"
#include "platform/web/HTMLDocumentTitle.h"
#include "platform/web/JSValue.h"

#include <gtest/gtest.h>

#include <cmath>

// Tests that values read from a page's bridge message convert to text as the page's script does,
// and that malformed descriptions read as undefined.
TEST(JSValueTests, DescriptionsAndTextConversion)
{
    struct Case {
        const char* description;
        JSValue::Type type;
        const char* text;
    };
    const Case cases[] = {
        {R"({"type":"number","text":"9.5","number":9.5})", JSValue::Type::Number, "9.5"},
        {R"({"type":"number","text":"NaN","number":null})", JSValue::Type::Number, "NaN"},
        {R"({"type":"string","text":"1"})", JSValue::Type::String, "1"},
        {R"({"type":"boolean","text":"false"})", JSValue::Type::Boolean, "false"},
        {R"({"type":"null","text":"null"})", JSValue::Type::Null, "null"},
        {R"({"type":"object","text":"1,2"})", JSValue::Type::Object, "1,2"},
        {R"({"type":"undefined","text":"undefined"})", JSValue::Type::Undefined, "undefined"},
        {R"({"type":"string"})", JSValue::Type::Undefined, "undefined"},
        {R"("just text")", JSValue::Type::Undefined, "undefined"},
    };
    for (const auto& c : cases) {
        const auto value = JSValue::fromDescription(*JSON::parse(c.description));
        EXPECT_EQ(value.type(), c.type) << c.description;
        EXPECT_EQ(value.toString(), c.text) << c.description;
    }
    EXPECT_TRUE(std::isnan(JSValue::fromDescription(*JSON::parse(R"({"type":"number","text":"NaN"})")).toNumber()));

    EXPECT_EQ(JSValue::number(100).toString(), "100");
    EXPECT_EQ(JSValue::number(-0.0).toString(), "0");
    EXPECT_EQ(JSValue::number(0.1 + 0.2).toString(), "0.30000000000000004");
    EXPECT_EQ(JSValue::number(1.0 / 0.0).toString(), "Infinity");
}

// Tests that the document title is the first title element's text, decoded and with white space
// collapsed, as document.title gives it.
TEST(HTMLDocumentTitleTests, ReadsTheTitleElement)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<html><head><TITLE>与卖家聊天</TITLE></head></html>", "与卖家聊天"},
        {"<title lang=en>\n  a \t b  </title>", "a b"},
        {"<title>&lt;b&gt; &amp; &#20320;&#x597D; &bogus; &#;</title>", "<b> & 你好 &bogus; &#;"},
        {"<titles>x</titles><title>y</title>", "y"},
        {"<title>unclosed", "unclosed"},
        {"<body>no title</body>", ""},
        {"", ""},
    };
    for (const auto& [html, title] : cases)
        EXPECT_EQ(htmlDocumentTitle(html), title) << html;
}
