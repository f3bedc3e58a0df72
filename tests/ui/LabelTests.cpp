#include "ControlsTestSupport.h"

#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

namespace {

std::shared_ptr<UILabel> makeLabel(const std::string& text, CGFloat fontSize, int lines = 1)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(fontSize));
    label->setNumberOfLines(lines);
    label->setText(text);
    return label;
}

} // namespace

// Tests that one-line labels with Chinese text measure to whole points that stay the same from
// run to run: one em per character, the line height of the font.
TEST(LabelTests, IntrinsicSizeOfChineseText)
{
    struct Case {
        const char* text;
        CGFloat fontSize;
        CGSize size;
    };
    const Case cases[] = {
        {"获取验证码", 15, {75, 18}},
        {"请稍等...", 15, {58, 18}},
        {"最低价必须小于最高价", 14, {140, 17}},
        {"", 15, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeLabel(c.text, c.fontSize)->intrinsicContentSize(), c.size) << c.text;
}

// Tests that a multi-line label wraps at its preferred width (or, without one, at its own width
// once laid out), and that numberOfLines caps the height.
TEST(LabelTests, MultiLineWrapsWithinWidth)
{
    auto label = makeLabel("获取验证码获取验证码", 15, 0);
    label->setPreferredMaxLayoutWidth(60);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{60, 53}));
    label->setNumberOfLines(2);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{60, 36}));

    label->setNumberOfLines(0);
    label->setPreferredMaxLayoutWidth(0);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{150, 18}));
    label->setFrame({0, 0, 100, 10});
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{90, 36}));
    EXPECT_EQ(label->sizeThatFits({60, 0}), (CGSize{60, 53}));
    // A single-line label ignores the width it is laid out at.
    label->setNumberOfLines(1);
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{150, 18}));
}

// Tests that a multi-line label pinned only by its sides and top takes the height of its text
// wrapped at the width the constraints give it.
TEST(LabelTests, ConstrainedMultiLineLabelGrowsToItsText)
{
    auto container = UIView::create({0, 0, 120, 300});
    auto label = makeLabel("获取验证码获取验证码", 15, 0);
    container->addSubview(label);
    makeConstraints(label, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(10);
        make.right.equalToSuperview().offset(-10);
        make.top.equalToSuperview();
    });
    container->layoutIfNeeded();
    EXPECT_EQ(label->frame(), (CGRect{10, 0, 100, 36}));
    EXPECT_FALSE(container->needsLayout() || label->needsLayout());

    // A multi-line label placed by frame settles after one pass as well.
    auto placed = makeLabel("获取验证码获取验证码", 15, 0);
    placed->setFrame({0, 100, 100, 36});
    container->addSubview(placed);
    container->layoutIfNeeded();
    EXPECT_FALSE(container->needsLayout() || placed->needsLayout());
}

// Tests that attributed text keeps its runs, that the label's font and colour then apply over the
// whole text, that its line spacing adds to the height, and that plain text drops it.
TEST(LabelTests, AttributedTextAndLabelAttributes)
{
    auto label = makeLabel("", 15, 0);
    label->setFrame({0, 0, 100, 100});
    NSAttributedString text("获取验证码获取验证码",
                            {.font = UIFont::systemFont(15), .paragraphStyle = NSParagraphStyle{.lineSpacing = 6}});
    text.addAttributes({.foregroundColor = UIColor::red()}, 0, 2);
    label->setAttributedText(text);
    EXPECT_EQ(label->text(), "获取验证码获取验证码");
    EXPECT_EQ(label->attributedText()->attributesAt(0).foregroundColor, UIColor::red());
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{90, 42}));

    label->setTextColor(UIColor::blue());
    label->setTextAlignment(NSTextAlignment::Center);
    const TextAttributes first = label->attributedText()->attributesAt(0);
    EXPECT_EQ(first.foregroundColor, UIColor::blue());
    EXPECT_EQ(first.paragraphStyle->alignment, NSTextAlignment::Center);
    EXPECT_EQ(first.paragraphStyle->lineSpacing, 6);

    label->setText("中文");
    EXPECT_FALSE(label->attributedText().has_value());
    EXPECT_EQ(label->intrinsicContentSize(), (CGSize{30, 18}));
}

// Tests that a label draws its text in its colour, centred vertically: ink in the middle band,
// nothing above or below the text block.
TEST(LabelTests, DrawsTextCentredVertically)
{
    auto label = makeLabel("验证码验证码", 20);
    label->setTextColor(UIColor::red());
    label->setBackgroundColor(UIColor::white());
    label->setFrame({0, 0, 140, 80});
    const CGRect textRect = label->textRectForBounds(label->bounds());
    EXPECT_EQ(textRect.size.height, std::ceil(UIFont::systemFont(20).lineHeight()));
    EXPECT_DOUBLE_EQ(textRect.midY(), 40);

    auto image = render(*label);
    int redInText = 0;
    int inkOutside = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 140; ++x) {
            const Pixel pixel = pixelAt(*image, x, y);
            const bool inBand = y >= textRect.minY() && y < textRect.maxY();
            if (!isWhite(pixel) && !inBand)
                ++inkOutside;
            if (inBand && pixel.red > 200 && pixel.green < 60)
                ++redInText;
        }
    EXPECT_GT(redInText, 50);
    EXPECT_EQ(inkOutside, 0);
}
