#include "ControlsTestSupport.h"

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/UIView.h"

#include <gtest/gtest.h>

using namespace ControlsTestSupport;

namespace {

class LayerAnimationTests : public ::testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override
    {
        RunLoop::resetForTesting();
        Clock::install(nullptr);
    }
    void advance(double seconds)
    {
        clock->advance(seconds);
        RunLoop::runUntilIdle();
    }

    static CABasicAnimation strokeAnimation(float repeats, CAMediaTimingFunction timing = CAMediaTimingFunction::linear)
    {
        CABasicAnimation animation;
        animation.keyPath = "strokeEnd";
        animation.fromValue = 0;
        animation.toValue = 1;
        animation.duration = 2;
        animation.timingFunction = timing;
        animation.repeatCount = repeats;
        return animation;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// Tests the pacing of one run and of repeats: linear and eased progress, the end value once over.
TEST_F(LayerAnimationTests, ValuesOverTime)
{
    const auto linear = strokeAnimation(3);
    EXPECT_DOUBLE_EQ(linear.totalDuration(), 6);
    EXPECT_DOUBLE_EQ(linear.valueAt(0.5), 0.25);
    EXPECT_DOUBLE_EQ(linear.valueAt(2.5), 0.25) << "the second run starts over";
    EXPECT_DOUBLE_EQ(linear.valueAt(7), 1);

    const auto eased = strokeAnimation(0, CAMediaTimingFunction::easeInEaseOut);
    EXPECT_DOUBLE_EQ(eased.totalDuration(), 2);
    EXPECT_LT(eased.valueAt(0.2), 0.1 / 1) << "slow at first";
    EXPECT_NEAR(eased.valueAt(1), 0.5, 1e-6);
    EXPECT_GT(eased.valueAt(1.8), 0.9);
}

// Tests that a running stroke animation steps the drawn stroke end with the clock, marks the
// view for redrawing, ends removed after its runs, and that removing it early restores the model
// value at once.
TEST_F(LayerAnimationTests, StrokeEndAnimatesAndEnds)
{
    auto view = UIView::create(CGRect { 0, 0, 100, 20 });
    auto shape = CAShapeLayer::create();
    view->layer().addSublayer(shape);
    shape->addAnimation(strokeAnimation(2), "loading");
    ASSERT_NE(shape->animationForKey("loading"), nullptr);
    EXPECT_DOUBLE_EQ(shape->presentationStrokeEnd(), 0);

    view->clearNeedsDisplay();
    advance(1);
    EXPECT_NEAR(shape->presentationStrokeEnd(), 0.5, 0.02);
    EXPECT_DOUBLE_EQ(shape->strokeEnd(), 1) << "the model value stays";
    EXPECT_TRUE(view->needsDisplay());
    advance(2);
    EXPECT_NEAR(shape->presentationStrokeEnd(), 0.5, 0.02);
    advance(1.5);
    EXPECT_EQ(shape->animationForKey("loading"), nullptr);
    EXPECT_DOUBLE_EQ(shape->presentationStrokeEnd(), 1);

    shape->addAnimation(strokeAnimation(2), "loading");
    advance(0.5);
    shape->removeAnimationForKey("loading");
    EXPECT_TRUE(shape->animationKeys().empty());
    EXPECT_DOUBLE_EQ(shape->presentationStrokeEnd(), 1);
}

// Tests that a trimmed path covers the given share of the length, walking across corners.
TEST_F(LayerAnimationTests, TrimmedPathFollowsTheLength)
{
    // Left edge up, top edge across, right edge down: 10 + 80 + 10 = 100 points long.
    CGPath path;
    path.moveTo({ 10, 20 });
    path.addLineTo({ 10, 10 });
    path.addLineTo({ 90, 10 });
    path.addLineTo({ 90, 20 });

    auto view = UIView::create(CGRect { 0, 0, 100, 30 });
    view->setBackgroundColor(UIColor::white());
    auto shape = CAShapeLayer::create();
    shape->setFrame(view->bounds());
    shape->setFillColor(std::nullopt);
    shape->setStrokeColor(UIColor::black());
    shape->setLineWidth(2);
    shape->setPath(path);
    view->layer().addSublayer(shape);

    shape->setStrokeEnd(0.5);
    auto image = render(*view);
    EXPECT_FALSE(isWhite(pixelAt(*image, 10, 15))) << "the left edge is drawn";
    EXPECT_FALSE(isWhite(pixelAt(*image, 45, 10))) << "the top edge up to its middle";
    EXPECT_TRUE(isWhite(pixelAt(*image, 70, 10)));
    EXPECT_TRUE(isWhite(pixelAt(*image, 90, 15)));

    shape->setStrokeEnd(0);
    image = render(*view);
    EXPECT_TRUE(isWhite(pixelAt(*image, 10, 15)));
    EXPECT_TRUE(path.trimmed(0.6, 0.4).isEmpty());
}

} // namespace
