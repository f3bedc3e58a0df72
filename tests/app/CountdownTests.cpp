#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMImageButton.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

class CountdownTests : public AppHarness {
protected:
    void SetUp() override
    {
        AppHarness::SetUp();
        button = UIButton::create({ 20, 100, 120, 40 });
        button->setTitle("获取验证码", UIControlState::Normal);
        driver->makeKeyWindow()->addSubview(button);
    }

    std::string title() const { return button->titleForState(UIControlState::Normal).value_or(""); }

    std::shared_ptr<UIButton> button;
};

// Tests a 60-second countdown on the manual clock: 59 at once, one less every second, the final
// title and an enabled button 59 seconds after the start, and nothing after that.
TEST_F(CountdownTests, SixtySecondsCountDownToTheFinalTitle)
{
    startCountdown(*button, 60, "", "s后重试", "获取验证码");
    pump();
    EXPECT_EQ(title(), "59s后重试");
    EXPECT_FALSE(button->isEnabled());

    struct Step {
        double advance;
        const char* title;
        bool enabled;
    };
    const std::vector<Step> steps{
        { 1, "58s后重试", false },
        { 0.5, "58s后重试", false },
        { 0.5, "57s后重试", false },
        { 56, "1s后重试", false },
        { 1, "获取验证码", true },
        { 10, "获取验证码", true },
    };
    for (const auto& step : steps) {
        advance(step.advance);
        SCOPED_TRACE(step.title);
        EXPECT_EQ(title(), step.title);
        EXPECT_EQ(button->isEnabled(), step.enabled);
    }
}

// Tests that a one-second countdown ends in its first firing: the final title, enabled.
TEST_F(CountdownTests, OneSecondEndsInTheFirstFiring)
{
    startCountdown(*button, 1, "重发(", ")", "发送\n验证码");
    EXPECT_FALSE(button->isEnabled());
    pump();
    EXPECT_EQ(title(), "发送\n验证码");
    EXPECT_TRUE(button->isEnabled());
}

// Tests that starting a countdown on a button that is counting down replaces the running one:
// only the new one ticks, and the old one never touches the title again.
TEST_F(CountdownTests, SecondCountdownReplacesTheFirst)
{
    startCountdown(*button, 60, "", "s后重试", "获取验证码");
    advance(10);
    EXPECT_EQ(title(), "49s后重试");

    startCountdown(*button, 5, "重发(", ")", "发送\n验证码");
    pump();
    EXPECT_EQ(title(), "重发(4)");
    advance(1);
    EXPECT_EQ(title(), "重发(3)");
    advance(3);
    EXPECT_EQ(title(), "发送\n验证码");
    EXPECT_TRUE(button->isEnabled());
    advance(60);
    EXPECT_EQ(title(), "发送\n验证码");
    EXPECT_TRUE(button->isEnabled());
}

// Tests that countdowns on two buttons run side by side.
TEST_F(CountdownTests, CountdownsOnSeparateButtonsAreIndependent)
{
    auto other = UIButton::create({ 20, 200, 120, 40 });
    startCountdown(*button, 3, "", "s", "A");
    startCountdown(*other, 5, "", "s", "B");
    advance(2);
    EXPECT_EQ(title(), "A");
    EXPECT_EQ(other->titleForState(UIControlState::Normal), "2s");
    advance(2);
    EXPECT_EQ(other->titleForState(UIControlState::Normal), "B");
}

// Tests that the image ends up centred above the title, through insets made of the image's and the
// title's sizes.
TEST_F(CountdownTests, ImageAboveTitle)
{
    auto iconButton = UIButton::create({ 0, 0, 80, 80 });
    iconButton->setImage(UIImage::filled({ 24, 24 }, 0, 0, 0), UIControlState::Normal);
    iconButton->setTitle("我要卖", UIControlState::Normal);
    const CGSize titleSize = iconButton->titleLabel()->bounds().size;
    layoutImageAboveTitle(*iconButton, 6);
    iconButton->layoutIfNeeded();

    EXPECT_EQ(iconButton->titleEdgeInsets(), (UIEdgeInsets{ 24, -24, 0, 0 }));
    EXPECT_EQ(iconButton->imageEdgeInsets(), (UIEdgeInsets{ -6 - titleSize.height, 0, 0, -titleSize.width }));
    const CGRect image = iconButton->imageView()->frame();
    const CGRect text = iconButton->titleLabel()->frame();
    EXPECT_NEAR(image.midX(), 40, 0.5);
    EXPECT_NEAR(text.midX(), 40, 0.5);
    EXPECT_NEAR(text.minY() - image.maxY(), 3, 0.5);
}

// Tests the filter bar's toggle: the look applies when isSelected is set, fields left unset keep
// the current look when selecting, and deselecting with no normal image clears the image.
TEST(MMImageButtonTests, SelectionAppliesTheLook)
{
    auto toggle = UIView::make<MMImageButton>(CGRect{ 0, 0, 90, 40 });
    ASSERT_TRUE(toggle->imageView);
    ASSERT_TRUE(toggle->titleLabel);
    EXPECT_EQ(toggle->normalColor, kTextDarkColor());
    auto arrowUp = UIImage::filled({ 10, 7 }, 0, 0, 1);
    toggle->selectedImage = arrowUp;
    toggle->selectedColor = kThemeBlueColor();

    toggle->setSelected(true);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_EQ(toggle->imageView->image(), arrowUp);
    EXPECT_EQ(toggle->titleLabel->textColor(), kThemeBlueColor());

    toggle->setSelected(false);
    EXPECT_EQ(toggle->imageView->image(), nullptr);
    EXPECT_EQ(toggle->titleLabel->textColor(), kTextDarkColor());

    toggle->selectedImage = nullptr;
    toggle->selectedColor.reset();
    toggle->imageView->setImage(arrowUp);
    toggle->setSelected(true);
    EXPECT_EQ(toggle->imageView->image(), arrowUp);
    EXPECT_EQ(toggle->titleLabel->textColor(), kTextDarkColor());

    // The title and the arrow 2 points behind it are centred together, the title shown whole.
    toggle->titleLabel->setText("默认排序");
    toggle->layoutIfNeeded();
    const CGRect title = toggle->titleLabel->frame();
    const CGRect arrow = toggle->imageView->frame();
    EXPECT_GE(title.size.width + 0.01, toggle->titleLabel->intrinsicContentSize().width);
    EXPECT_EQ(arrow.size, (CGSize{ 8, 6 }));
    EXPECT_NEAR(arrow.origin.x, title.maxX() + 2, 0.01);
    EXPECT_NEAR(arrow.midY(), 20, 0.01);
    EXPECT_NEAR((title.origin.x + arrow.maxX()) / 2, 45, 0.5);
}

// Tests that a disabled menu button is underlined in its disabled title colour and an enabled one
// has a clear underline.
TEST(MMMenuButtonTests, UnderlineFollowsEnabledState)
{
    auto menuButton = UIView::make<MMMenuButton>(CGRect{ 0, 0, 80, 44 });
    menuButton->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    menuButton->setEnabled(false);
    EXPECT_EQ(menuButton->line->backgroundColor(), kThemeBlueColor());
    menuButton->setEnabled(true);
    EXPECT_EQ(menuButton->line->backgroundColor(), UIColor::clear());
    menuButton->layoutIfNeeded();
    EXPECT_EQ(menuButton->line->frame(), (CGRect{ 0, 42, 80, 2 }));
}

} // namespace
