#include "ControlsTestSupport.h"

#include "platform/dispatch/ManualClock.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

namespace {

class HUDTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::install(clock);
        window = driver.makeKeyWindow();
        host = UIView::create(window->bounds());
        host->setBackgroundColor(UIColor::white());
        window->addSubview(host);
    }
    void TearDown() override { Clock::install(nullptr); }

    // A text toast set up the way the app's toasts are.
    std::shared_ptr<ProgressHUD> showToast(const std::string& text, CGFloat offsetY)
    {
        auto hud = ProgressHUD::showHUDAddedTo(host, true);
        hud->detailsLabel()->setText(text);
        hud->detailsLabel()->setFont(UIFont::systemFont(14));
        hud->setContentColor(UIColor::white());
        hud->setRemoveFromSuperViewOnHide(true);
        hud->backgroundView()->setStyle(ProgressHUDBackgroundStyle::SolidColor);
        hud->backgroundView()->setColor(UIColor::white(0, 0.2));
        hud->setMode(ProgressHUDMode::Text);
        hud->bezelView()->setStyle(ProgressHUDBackgroundStyle::SolidColor);
        hud->bezelView()->setColor(UIColor::black().withAlphaComponent(0.8f));
        hud->setMargin(10);
        hud->setOffset({0, offsetY});
        driver.layout();
        return hud;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    HeadlessDriver driver{{375, 667}};
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UIView> host;
};

} // namespace

// Tests the toast's layout: text only, the box sized to the text plus the margin, its centre moved
// by the offset from the view's centre, and the whole view dimmed around it.
TEST_F(HUDTests, TextToastIsOffsetAndDimsTheView)
{
    auto hud = showToast("已复制", 213.5);
    EXPECT_EQ(hud->frame(), host->bounds());
    EXPECT_TRUE(hud->indicator()->isHidden());
    EXPECT_TRUE(hud->label()->isHidden());
    const CGRect bezel = hud->bezelView()->frame();
    EXPECT_EQ(bezel.size, (CGSize{42 + 20, 17 + 20}));
    EXPECT_EQ(bezel.center(), (CGPoint{187.5, 333.5 + 213.5}));
    EXPECT_EQ(hud->detailsLabel()->frame().center(), bezel.center());

    const auto image = render(*host);
    const Pixel dimmed = pixelAt(*image, 10, 10);
    EXPECT_NEAR(dimmed.red, 204, 2);
    const Pixel box = pixelAt(*image, static_cast<int>(bezel.minX()) + 2, static_cast<int>(bezel.minY()) + 2);
    EXPECT_LT(box.red, 60);
}

// Tests the loading HUD: spinner turning above the label, the box centred, no dimming, and the
// controls beneath unreachable while it shows.
TEST_F(HUDTests, LoadingHUDCentredWithSpinnerAndBlocksTouches)
{
    auto button = UIButton::create({20, 20, 100, 44});
    host->addSubview(button);
    int taps = 0;
    button->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });

    auto hud = ProgressHUD::showHUDAddedTo(host, true);
    hud->label()->setText("请稍等...");
    driver.layout();
    const CGRect bezel = hud->bezelView()->frame();
    EXPECT_EQ(bezel.center(), host->bounds().center());
    EXPECT_TRUE(hud->indicator()->isAnimating());
    EXPECT_DOUBLE_EQ(hud->label()->frame().minY(), hud->indicator()->frame().maxY() + ProgressHUD::defaultPadding);
    EXPECT_TRUE(isWhite(pixelAt(*render(*host), 200, 10)));

    const int phase = hud->indicator()->phase();
    driver.advance(UIActivityIndicatorView::secondsPerStep);
    EXPECT_NE(hud->indicator()->phase(), phase);

    driver.tap(CGPoint{70, 42});
    EXPECT_EQ(taps, 0);
    ProgressHUD::hideHUDForView(host, true);
    EXPECT_FALSE(hud->indicator()->isAnimating());
    driver.tap(CGPoint{70, 42});
    EXPECT_EQ(taps, 1);
}

// Tests that a HUD shown before its host has a size covers the host and centres its box once the
// host is laid out.
TEST_F(HUDTests, FollowsTheHostSize)
{
    auto screen = UIView::create();
    host->addSubview(screen);
    auto hud = ProgressHUD::showHUDAddedTo(screen, false);
    hud->label()->setText("请稍等...");
    screen->setFrame({0, 64, 375, 603});
    driver.layout();
    EXPECT_EQ(hud->frame(), (CGRect{0, 0, 375, 603}));
    EXPECT_EQ(hud->bezelView()->frame().center(), (CGPoint{187.5, 301.5}));
}

// Tests that a delayed hide waits for the run loop's clock, and that showing again before then
// cancels it.
TEST_F(HUDTests, HideAfterDelayOnTheClock)
{
    auto hud = showToast("保存成功", 0);
    hud->hideAnimated(true, 1.0);
    driver.advance(0.9);
    EXPECT_EQ(hud->superview(), host);
    driver.advance(0.2);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_TRUE(hud->isFinished());

    auto again = ProgressHUD::showHUDAddedTo(host, false);
    again->setRemoveFromSuperViewOnHide(false);
    again->hideAnimated(false, 1.0);
    again->showAnimated(false);
    driver.advance(2);
    EXPECT_FALSE(again->isFinished());
    EXPECT_FALSE(again->isHidden());
}

// Tests that HUDForView answers the most recently added HUD still showing, and that hiding it
// leaves the earlier one as the answer.
TEST_F(HUDTests, HUDForViewPicksTheLatest)
{
    EXPECT_EQ(ProgressHUD::HUDForView(host), nullptr);
    auto loading = ProgressHUD::showHUDAddedTo(host, true);
    auto toast = showToast("网络错误", 0);
    EXPECT_EQ(ProgressHUD::HUDForView(host), toast);
    EXPECT_TRUE(ProgressHUD::hideHUDForView(host, true));
    EXPECT_TRUE(toast->lastTransitionAnimated());
    EXPECT_EQ(ProgressHUD::HUDForView(host), loading);
    EXPECT_TRUE(ProgressHUD::hideHUDForView(host, false));
    EXPECT_FALSE(ProgressHUD::hideHUDForView(host, false));
    EXPECT_TRUE(host->subviews().empty());
}

// Tests that a long text wraps within the view's width less four margins and that an offset
// pushing the box out keeps it a margin inside the view.
TEST_F(HUDTests, LongTextWrapsAndBoxStaysInside)
{
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "请求失败，稍后再试";
    auto hud = showToast(text, 5000);
    const CGRect details = hud->detailsLabel()->frame();
    EXPECT_LE(details.size.width, 375 - 4 * 10);
    EXPECT_GT(details.size.height, 2 * 17);
    const CGRect bezel = hud->bezelView()->frame();
    EXPECT_DOUBLE_EQ(bezel.maxY(), 667 - 10);
    EXPECT_DOUBLE_EQ(bezel.midX(), 187.5);
}
