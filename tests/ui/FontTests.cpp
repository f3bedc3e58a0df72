#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIFont.h"

#include <gtest/gtest.h>

namespace {

const std::string tenHanCharacters = "最低价必须小于最高价";

} // namespace

// Tests that Chinese text measures the same every time: each Han character is one em wide and a
// line is the font's line height, independent of the machine's font settings.
TEST(FontTests, ChineseTextHasStableSize)
{
    const UIFont font = UIFont::systemFont(15);
    const CGSize size = TextLayout::measure(tenHanCharacters, font);
    EXPECT_DOUBLE_EQ(size.width, 150);
    EXPECT_DOUBLE_EQ(size.height, font.lineHeight());
    EXPECT_GT(font.lineHeight(), 15);
    EXPECT_LT(font.lineHeight(), 22);
    EXPECT_EQ(TextLayout::measure(tenHanCharacters, font), size);
    EXPECT_DOUBLE_EQ(TextLayout::measure(tenHanCharacters, UIFont::systemFont(30)).width, 300);
}

// Tests that a width wraps the text into lines, a line limit caps the height, and line spacing
// goes between lines only.
TEST(FontTests, WrapsWithinWidthAndLineLimit)
{
    const UIFont font = UIFont::systemFont(15);
    const CGFloat line = TextLayout::measure(tenHanCharacters, font).height;
    struct Case {
        CGFloat width;
        int lines;
        CGFloat spacing;
        CGSize expected;
    };
    const Case cases[] = {
        {60, 0, 0, {60, 3 * line}},
        {60, 2, 0, {60, 2 * line}},
        {60, 0, 6, {60, 3 * line + 2 * 6}},
        {0, 0, 6, {150, line}},
        {1000, 1, 0, {150, line}},
    };
    for (const auto& c : cases) {
        const CGSize size = TextLayout::measure(tenHanCharacters, font, c.width, c.lines, c.spacing);
        EXPECT_DOUBLE_EQ(size.width, c.expected.width) << c.width << " " << c.lines;
        EXPECT_NEAR(size.height, c.expected.height, 0.01) << c.width << " " << c.lines;
    }
    TextStyle style;
    style.font = font;
    EXPECT_EQ(TextLayout(tenHanCharacters, style).lineCount(60), 3);
    EXPECT_EQ(TextLayout::measure("", font), CGSizeZero);
}

// Tests that bold text is at least as wide as regular text and a larger font run makes a line taller.
TEST(FontTests, FontsAndAttributedRunsChangeTheSize)
{
    const CGSize regular = TextLayout::measure("Price 99.00", UIFont::systemFont(15));
    const CGSize bold = TextLayout::measure("Price 99.00", UIFont::boldSystemFont(15));
    EXPECT_GE(bold.width, regular.width);

    NSAttributedString text("价格 99.00");
    TextStyle style;
    style.font = UIFont::systemFont(15);
    const CGSize plain = TextLayout(text, style).sizeThatFits(0);
    text.addAttributes({.font = UIFont::systemFont(30)}, 3, 5);
    const CGSize mixed = TextLayout(text, style).sizeThatFits(0);
    EXPECT_GT(mixed.height, plain.height);
    EXPECT_GT(mixed.width, plain.width);
}

// Tests that attribute ranges count UTF-16 units (an emoji is two), split and merge runs, and
// that the first run's paragraph style sets the line spacing.
TEST(FontTests, AttributedStringRunsUseUtf16Ranges)
{
    NSAttributedString text("a😀b价", {.foregroundColor = UIColor::black()});
    EXPECT_EQ(text.length(), 5u);
    EXPECT_EQ(text.utf8Offset(3), 5u);
    text.addAttributes({.foregroundColor = UIColor::red()}, NSRange{1, 2});
    ASSERT_EQ(text.runs().size(), 3u);
    EXPECT_EQ(text.runs()[1].location, 1u);
    EXPECT_EQ(text.runs()[1].length, 2u);
    EXPECT_EQ(text.attributesAt(2).foregroundColor, UIColor::red());
    EXPECT_EQ(text.attributesAt(3).foregroundColor, UIColor::black());
    text.addAttributes({.foregroundColor = UIColor::black()}, 0, 100);
    EXPECT_EQ(text.runs().size(), 1u);

    NSAttributedString spaced(tenHanCharacters);
    spaced.addAttributes({.paragraphStyle = NSParagraphStyle{.lineSpacing = 12}});
    TextStyle style;
    style.font = UIFont::systemFont(15);
    style.numberOfLines = 0;
    const CGFloat line = TextLayout::measure(tenHanCharacters, style.font).height;
    EXPECT_NEAR(TextLayout(spaced, style).sizeThatFits(75).height, 2 * line + 12, 0.01);
}

// Tests that a text built at once from runs by bytes is the text appended piece by piece: runs in
// UTF-16 units (an emoji is two; stretches of ASCII longer than eight bytes too), equal neighbours
// joined, empty runs dropped, and a text without runs unstyled.
TEST(FontTests, AttributedStringFromByteRunsIsThePiecesAppended)
{
    const std::vector<TextAttributes> looks { {}, {.foregroundColor = UIColor::red()}, {.font = UIFont::systemFont(20)} };
    struct Piece {
        const char* text;
        std::size_t look;
    };
    const std::vector<std::vector<Piece>> cases {
        { { "a😀b", 1 }, { "价格 99.00 and some more ASCII", 2 }, { "c", 1 } },
        { { "same", 1 }, { "", 2 }, { " look joins", 1 }, { "😀😀", 0 } },
        { { "0123456789abcdef", 0 }, { "x", 0 } },
        {},
    };
    for (const auto& pieces : cases) {
        std::string text;
        std::vector<NSAttributedString::ByteRun> runs;
        NSAttributedString appended;
        for (const Piece& piece : pieces) {
            runs.push_back({ text.size(), piece.look });
            text += piece.text;
            appended.append(NSAttributedString(piece.text, looks[piece.look]));
        }
        EXPECT_EQ(NSAttributedString(text, runs, looks), appended) << text;
    }
    EXPECT_EQ(NSAttributedString("no runs", {}, looks), NSAttributedString("no runs"));
}
