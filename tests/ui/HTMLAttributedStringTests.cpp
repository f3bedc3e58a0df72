#include "platform/ui/HTMLAttributedString.h"

#include <gtest/gtest.h>

namespace {

const TextAttributes base { UIFont::systemFont(14), UIColor::fromRGB255(51, 51, 51), std::nullopt };

// The text of the first run that holds `piece`, with its attributes.
TextAttributes attributesOf(const NSAttributedString& text, const std::string& piece)
{
    const std::size_t byte = text.string().find(piece);
    EXPECT_NE(byte, std::string::npos) << piece << " not in " << text.string();
    // The samples below are ASCII up to the piece, so bytes and UTF-16 units agree.
    return text.attributesAt(byte);
}

} // namespace

// Tests the text the reader gives: references decoded, white space collapsed, line breaks from
// <br> and block edges, and no text from scripts, styles, titles, comments or images.
TEST(HTMLAttributedStringTests, TextContent)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        { "剩余 2天3小时", "剩余 2天3小时" },
        { "  a \n\t b  ", "a b" },
        { "a&amp;b &lt;c&gt; &#36;&#x4E2D; &unknown; & z", "a&b <c> $中 &unknown; & z" },
        { "line one<br>line two<br/>three", "line one\nline two\nthree" },
        { "<p>first</p><p>second</p>", "first\nsecond" },
        { "<div>a <b>bold</b> word</div>", "a bold word" },
        { "<script>alert(1)</script>shown<style>p{color:red}</style>", "shown" },
        { "<html><head><title>t</title></head><body>body</body></html>", "body" },
        { "a<!-- hidden -->b<img src=\"http://example.com/x.png\">c", "abc" },
        { "<a href=\"javascript:alert(1)\">link text</a>", "link text" },
        { "1 < 2 and <3", "1 < 2 and <3" },
        { "<span style=\"color:red\">unclosed", "unclosed" },
        { "", "" },
    };
    for (const Case& c : cases) {
        const auto read = attributedStringFromHTML(c.html, base);
        ASSERT_TRUE(read) << c.html;
        EXPECT_EQ(read->string(), c.text) << c.html;
    }
}

// Tests that the markup's colours, sizes and weights reach the runs they cover, and that text
// outside them keeps the base look.
TEST(HTMLAttributedStringTests, ColoursSizesAndWeights)
{
    const auto read = attributedStringFromHTML(
        "请在<span style=\"color: #FF6600; font-size: 16px\">2小时</span>内"
        "<font color=\"red\">付款</font><b>粗</b><span style='color:rgb(0, 134, 230);font-weight:bold'>蓝</span>"
        "<font color=#0a0>绿</font>",
        base);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->string(), "请在2小时内付款粗蓝绿");
    const auto plain = read->attributesAt(0);
    EXPECT_EQ(plain.font, UIFont::systemFont(14));
    EXPECT_EQ(plain.foregroundColor, UIColor::fromRGB255(51, 51, 51));
    const auto orange = read->attributesAt(2);
    EXPECT_EQ(orange.foregroundColor, UIColor::fromRGB255(255, 102, 0));
    EXPECT_EQ(orange.font, UIFont::systemFont(16));
    EXPECT_EQ(read->attributesAt(5).foregroundColor, UIColor::fromRGB255(51, 51, 51));
    EXPECT_EQ(read->attributesAt(6).foregroundColor, UIColor::fromRGB255(255, 0, 0));
    EXPECT_EQ(read->attributesAt(8).font, UIFont::boldSystemFont(14));
    EXPECT_EQ(read->attributesAt(9).foregroundColor, UIColor::fromRGB255(0, 134, 230));
    EXPECT_EQ(read->attributesAt(9).font, UIFont::boldSystemFont(14));
    EXPECT_EQ(read->attributesAt(10).foregroundColor, UIColor::fromRGB255(0, 170, 0));
}

// Tests that nested elements end where their own end tag is, that an end tag without its start
// changes nothing, and that a colour or size the reader does not know is ignored.
TEST(HTMLAttributedStringTests, NestingAndUnknownValues)
{
    const auto read = attributedStringFromHTML(
        "<font color=\"blue\">out <span style=\"color:#00ff00\">in</span> back</span></i></font> end"
        "<span style=\"color: nonsense; font-size: huge\">x</span>",
        base);
    ASSERT_TRUE(read);
    EXPECT_EQ(attributesOf(*read, "out").foregroundColor, UIColor::fromRGB255(0, 0, 255));
    EXPECT_EQ(attributesOf(*read, "in").foregroundColor, UIColor::fromRGB255(0, 255, 0));
    EXPECT_EQ(attributesOf(*read, "back").foregroundColor, UIColor::fromRGB255(0, 0, 255));
    EXPECT_EQ(attributesOf(*read, "end").foregroundColor, base.foregroundColor);
    EXPECT_EQ(attributesOf(*read, "x"), base);
}

// Tests that a text that is not UTF-8 is refused rather than read.
TEST(HTMLAttributedStringTests, RefusesBrokenText)
{
    EXPECT_FALSE(attributedStringFromHTML("ok \xC3\x28 broken", base));
    EXPECT_TRUE(attributedStringFromHTML("中文 ok", base));
}

// Tests numeric character references as the HTML standard reads them: 128 to 159 are the
// windows-1252 characters there (five numbers have none and stay), what is no character is U+FFFD,
// and more than eight digits make no reference.
TEST(HTMLAttributedStringTests, NumericReferencesAsTheStandardReadsThem)
{
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        { "&#128;&#x80;&#X80;", "€€€" },
        { "&#130;&#131;&#132;&#133;&#134;&#135;&#136;&#137;&#138;&#139;&#140;&#142;",
            "‚ƒ„…†‡ˆ‰Š‹ŒŽ" },
        { "&#145;&#146;&#147;&#148;&#149;&#150;&#151;&#152;&#153;&#154;&#155;&#156;&#158;&#159;",
            "‘’“”•–—˜™š›œžŸ" },
        { "&#129;&#141;&#143;&#144;&#157;", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D" },
        { "&#127;&#160;", "\x7F\xC2\xA0" },
        { "&#0;&#xD800;&#x110000;&#12345678;", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" },
        { "&#123456789;", "&#123456789;" },
        { "&#12&#x4E2D;", "&#12中" },
    };
    for (const Case& c : cases) {
        const auto read = attributedStringFromHTML(c.html, base);
        ASSERT_TRUE(read) << c.html;
        EXPECT_EQ(read->string(), c.text) << c.html;
    }
}

// Tests the shapes of markup that a reader can be slow on, for what they read as: skipped elements
// closed in any letter case (and many of them), deep nesting, end tags of elements not open, and
// runs of unfinished references. (Their cost is measured in bench/html_reader.)
TEST(HTMLAttributedStringTests, ManyElementsReadAsFew)
{
    std::string styles;
    for (int i = 0; i < 2000; ++i)
        styles += i % 2 ? "<style></style>" : "<STYLE>p{}</Style >";
    const auto skipped = attributedStringFromHTML(styles + "shown<script>a</SCRIPTx>b</script>c", base);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->string(), "shownbc");

    std::string nested;
    for (int i = 0; i < 5000; ++i)
        nested += "<b>";
    nested += "<font color=red>deep</font>";
    for (int i = 0; i < 5000; ++i)
        nested += "</i>";
    nested += "still</b>";
    const auto deep = attributedStringFromHTML(nested, base);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->string(), "deepstill");
    EXPECT_EQ(attributesOf(*deep, "deep").foregroundColor, UIColor::fromRGB255(255, 0, 0));
    EXPECT_EQ(attributesOf(*deep, "still").font, UIFont::boldSystemFont(14));
    EXPECT_EQ(deep->runs().size(), 2u);

    std::string alternating;
    for (int i = 0; i < 3000; ++i)
        alternating += "<b>a</b>b";
    const auto runs = attributedStringFromHTML(alternating, base);
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->runs().size(), 6000u);

    std::string unfinished;
    for (int i = 0; i < 3000; ++i)
        unfinished += "&#1";
    EXPECT_EQ(attributedStringFromHTML(unfinished, base)->string(), unfinished);
}
