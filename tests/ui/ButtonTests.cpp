#include "ControlsTestSupport.h"

#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

namespace {

std::shared_ptr<UIImage> square(CGFloat side, float red = 0, float green = 0, float blue = 0)
{
    return UIImage::filled({side, side}, red, green, blue);
}

// A 200 × 60 button with a 20-point image and the two-character title "确定" (30 × 18 at 15 pt).
std::shared_ptr<UIButton> imageAndTitleButton()
{
    auto button = UIButton::create({0, 0, 200, 60});
    button->setImage(square(20), UIControlState::Normal);
    button->setTitle("确定", UIControlState::Normal);
    return button;
}

// What the app's "image above title" helper does with the image view's frame and the title
// label's bounds.
void layoutImageAboveTitle(UIButton& button, CGFloat spacing)
{
    button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Center);
    const CGRect image = button.imageView()->frame();
    button.setTitleEdgeInsets({image.size.height, -image.size.width, 0, 0});
    const CGRect title = button.titleLabel()->bounds();
    button.setImageEdgeInsets({-spacing - title.size.height, 0, 0, -title.size.width});
}

} // namespace

// Tests that a state without its own title or colour shows the normal state's, and that the title
// label follows the current state.
TEST(ButtonTests, StateFallsBackToNormal)
{
    auto button = UIButton::create();
    EXPECT_EQ(button->titleColorForState(UIControlState::Disabled), UIColor::white());
    button->setTitle("编辑", UIControlState::Normal);
    button->setTitle("完成", UIControlState::Selected);
    button->setTitleColor(UIColor::black(), UIControlState::Normal);
    button->setTitleColor(UIColor::gray(), UIControlState::Disabled);

    struct Case {
        UIControlState state;
        const char* title;
        UIColor color;
    };
    const Case cases[] = {
        {UIControlState::Normal, "编辑", UIColor::black()},
        {UIControlState::Highlighted, "编辑", UIColor::black()},
        {UIControlState::Selected, "完成", UIColor::black()},
        {UIControlState::Disabled, "编辑", UIColor::gray()},
        {UIControlState::Selected | UIControlState::Disabled, "编辑", UIColor::black()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(button->titleForState(c.state), c.title);
        EXPECT_EQ(button->titleColorForState(c.state), c.color);
    }

    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "完成");
    EXPECT_EQ(button->titleLabel()->text(), "完成");
    EXPECT_EQ(button->accessibilityLabel(), "完成");
    button->setSelected(false);
    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->text(), "编辑");
    EXPECT_EQ(button->titleLabel()->textColor(), UIColor::gray());

    button->setTitle(std::nullopt, UIControlState::Normal);
    EXPECT_EQ(button->currentTitle(), std::nullopt);
    EXPECT_TRUE(button->titleLabel()->isHidden());
}

// Tests that an attributed title wins over the plain one and keeps its own colours.
TEST(ButtonTests, AttributedTitleWins)
{
    auto button = UIButton::create({0, 0, 100, 40});
    button->setTitle("plain", UIControlState::Normal);
    button->setAttributedTitle(NSAttributedString("¥99", {.foregroundColor = UIColor::red()}), UIControlState::Normal);
    EXPECT_EQ(button->titleLabel()->text(), "¥99");
    EXPECT_EQ(button->titleLabel()->attributedText()->attributesAt(0).foregroundColor, UIColor::red());
    EXPECT_EQ(button->accessibilityLabel(), "¥99");
}

// Tests where the image view and the title label go: side by side as one centred group, and
// moved by the content alignment and the content insets.
TEST(ButtonTests, ImageAndTitleFrames)
{
    auto button = imageAndTitleButton();
    EXPECT_EQ(button->imageView()->frame(), (CGRect{75, 20, 20, 20}));
    EXPECT_EQ(button->titleLabel()->frame(), (CGRect{95, 21, 30, 18}));

    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    button->setContentEdgeInsets({0, 10, 0, 0});
    EXPECT_EQ(button->imageView()->frame(), (CGRect{10, 20, 20, 20}));
    EXPECT_EQ(button->titleLabel()->frame(), (CGRect{30, 21, 30, 18}));

    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
    button->setContentVerticalAlignment(UIControlContentVerticalAlignment::Top);
    EXPECT_EQ(button->imageView()->frame(), (CGRect{150, 0, 20, 20}));
    EXPECT_EQ(button->titleLabel()->frame(), (CGRect{170, 0, 30, 18}));
}

// Tests the app's two inset recipes: image centred above the title (half the spacing between
// them), and image to the right of the title with a 5-point gap.
TEST(ButtonTests, EdgeInsetRecipes)
{
    auto above = imageAndTitleButton();
    layoutImageAboveTitle(*above, 10);
    const CGRect image = above->imageView()->frame();
    const CGRect title = above->titleLabel()->frame();
    EXPECT_EQ(title.size, (CGSize{30, 18}));
    EXPECT_DOUBLE_EQ(image.midX(), 100);
    EXPECT_DOUBLE_EQ(title.midX(), 100);
    EXPECT_DOUBLE_EQ(title.minY() - image.maxY(), 5);

    auto right = imageAndTitleButton();
    const CGFloat imageWidth = right->imageView()->frame().size.width;
    const CGFloat titleWidth = right->titleLabel()->bounds().size.width;
    right->setTitleEdgeInsets({0, -imageWidth, 0, imageWidth});
    right->setImageEdgeInsets({0, titleWidth + 5, 0, -(titleWidth + 5)});
    EXPECT_DOUBLE_EQ(right->imageView()->frame().minX(), right->titleLabel()->frame().maxX() + 5);
    EXPECT_EQ(right->titleLabel()->frame().size, (CGSize{30, 18}));
}

// Tests the natural size: image plus title, the content insets, the platform's 6-point padding
// around a title when there are no content insets, and a two-line title.
TEST(ButtonTests, IntrinsicSize)
{
    auto button = imageAndTitleButton();
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{50, 30}));
    button->setContentEdgeInsets({5, 8, 5, 8});
    EXPECT_EQ(button->intrinsicContentSize(), (CGSize{66, 30}));

    auto titleOnly = UIButton::create();
    titleOnly->setTitle("获取验证码", UIControlState::Normal);
    EXPECT_EQ(titleOnly->intrinsicContentSize(), (CGSize{75, 30}));

    auto twoLines = UIButton::create({0, 0, 80, 60});
    twoLines->titleLabel()->setNumberOfLines(0);
    twoLines->setTitle("发送\n验证码", UIControlState::Normal);
    EXPECT_EQ(twoLines->intrinsicContentSize(), (CGSize{45, 48}));
    EXPECT_EQ(twoLines->titleLabel()->frame(), (CGRect{17.5, 12, 45, 36}));
}

// Tests that the background image of the current state is drawn, with the normal one standing in
// for a state that has none.
TEST(ButtonTests, BackgroundImagePerState)
{
    auto button = UIButton::create({0, 0, 40, 20});
    button->setBackgroundImage(square(4, 1, 0, 0), UIControlState::Normal);
    button->setBackgroundImage(square(4, 0, 0, 1), UIControlState::Highlighted);
    auto centre = [&] { return pixelAt(*render(*button), 20, 10); };

    EXPECT_EQ(centre().red, 255);
    button->setHighlighted(true);
    EXPECT_EQ(centre().blue, 255);
    EXPECT_EQ(centre().red, 0);
    button->setHighlighted(false);
    button->setSelected(true);
    EXPECT_EQ(centre().red, 255);
}
