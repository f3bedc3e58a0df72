#include "platform/dispatch/ManualClock.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UISwipeGestureRecognizer.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

using State = UIGestureRecognizerState;

// Records the phases of touches the view itself receives.
class PhaseRecorder : public UIView {
public:
    using UIView::UIView;
    std::vector<std::string> phases;
    void touchesBegan(const UITouchSet&, const UIEvent*) override { phases.push_back("began"); }
    void touchesEnded(const UITouchSet&, const UIEvent*) override { phases.push_back("ended"); }
    void touchesCancelled(const UITouchSet&, const UIEvent*) override { phases.push_back("cancelled"); }
};

// Stands in for a button: a view class the delegate below refuses touches on.
class ButtonLikeView : public UIView {
public:
    using UIView::UIView;
};

// Refuses touches that land on a ButtonLikeView, as the app's long-press delegate does for buttons.
class RefusingDelegate : public UIGestureRecognizerDelegate {
public:
    bool allowBegin = true;
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override
    {
        return !std::dynamic_pointer_cast<ButtonLikeView>(touch.view());
    }
    bool gestureRecognizerShouldBegin(UIGestureRecognizer&) override { return allowBegin; }
};

// A control-like view that keeps single taps from recognisers of its ancestors.
class KeepsItsTapView : public UIView {
public:
    using UIView::UIView;
    bool letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const override
    {
        return !dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
    }
};

class GestureTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = std::make_shared<ManualClock>();
        Clock::install(clock);
        window = driver.makeKeyWindow();
        view = std::make_shared<PhaseRecorder>(CGRect{50, 100, 200, 200});
        window->addSubview(view);
    }
    void TearDown() override { Clock::install(nullptr); }

    // Attaches a recogniser that logs every state its target sees.
    template <class Recognizer> std::shared_ptr<Recognizer> attach(UIView& target)
    {
        auto recognizer = Recognizer::create([this](UIGestureRecognizer& r) { states.push_back(r.state()); });
        target.addGestureRecognizer(recognizer);
        return recognizer;
    }

    std::shared_ptr<ManualClock> clock;
    HeadlessDriver driver;
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<PhaseRecorder> view;
    std::vector<State> states;
};

} // namespace

// Tests that a tap is recognised once and cancels the view's own touch, unless told not to.
TEST_F(GestureTests, TapRecognisesAndCancelsTouchesInView)
{
    auto tap = attach<UITapGestureRecognizer>(*view);
    driver.tap(*view);
    EXPECT_EQ(states, (std::vector<State>{State::Recognized}));
    EXPECT_EQ(view->phases, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(tap->state(), State::Possible) << "reset for the next touch";

    tap->setCancelsTouchesInView(false);
    view->phases.clear();
    clock->advance(1);
    driver.tap(*view);
    EXPECT_EQ(states.size(), 2u);
    EXPECT_EQ(view->phases, (std::vector<std::string>{"began", "ended"}));
}

// Tests that a finger moving away fails a tap, and a double tap needs two quick taps.
TEST_F(GestureTests, TapFailsOnMovementAndCountsTaps)
{
    auto tap = attach<UITapGestureRecognizer>(*view);
    driver.drag({100, 150}, {130, 150}, 3);
    EXPECT_TRUE(states.empty());

    tap->setNumberOfTapsRequired(2);
    clock->advance(1);
    driver.tap({100, 150});
    EXPECT_TRUE(states.empty());
    clock->advance(1);
    driver.tap({100, 150});
    EXPECT_TRUE(states.empty()) << "too slow: counting starts again";
    clock->advance(0.2);
    driver.tap({101, 151});
    EXPECT_EQ(states, (std::vector<State>{State::Recognized}));
}

// Tests that a long press begins only after its duration on the run loop's clock, then reports
// changes and its end with the location in the view; lifting early fails it.
TEST_F(GestureTests, LongPressOnTheManualClock)
{
    auto press = attach<UILongPressGestureRecognizer>(*view);
    auto& application = UIApplication::shared();
    application.sendTouch(UITouchPhase::Began, {100, 150});
    clock->advance(0.4);
    EXPECT_EQ(press->state(), State::Possible);
    clock->advance(0.1);
    EXPECT_EQ(press->state(), State::Began);
    EXPECT_EQ(press->locationInView(view.get()), (CGPoint{50, 50}));
    EXPECT_EQ(view->phases, (std::vector<std::string>{"began", "cancelled"}));
    application.sendTouch(UITouchPhase::Moved, {120, 150});
    application.sendTouch(UITouchPhase::Ended, {120, 150});
    EXPECT_EQ(states, (std::vector<State>{State::Began, State::Changed, State::Ended}));
    EXPECT_EQ(press->locationInView(view.get()), (CGPoint{70, 50}));

    states.clear();
    application.sendTouch(UITouchPhase::Began, {100, 150});
    clock->advance(0.3);
    application.sendTouch(UITouchPhase::Ended, {100, 150});
    clock->advance(1);
    EXPECT_TRUE(states.empty()) << "the earlier timer must not start a later press";
    EXPECT_TRUE(driver.longPress(*view, 0.6));
    EXPECT_EQ(states, (std::vector<State>{State::Began, State::Ended}));
}

// Tests that a delegate can keep touches on a button away from a long press, and can refuse the
// start of a gesture; touches elsewhere still work.
TEST_F(GestureTests, DelegateRefusesTouchesAndStarts)
{
    auto press = attach<UILongPressGestureRecognizer>(*view);
    auto delegate = std::make_shared<RefusingDelegate>();
    press->setDelegate(delegate);
    auto button = std::make_shared<ButtonLikeView>(CGRect{0, 0, 50, 50});
    view->addSubview(button);

    driver.longPress(*button, 1);
    EXPECT_TRUE(states.empty());
    driver.longPress({200, 250}, 1);
    EXPECT_EQ(states, (std::vector<State>{State::Began, State::Ended}));

    states.clear();
    delegate->allowBegin = false;
    driver.longPress({200, 250}, 1);
    EXPECT_TRUE(states.empty());
}

// Tests that a pan begins after a few points and reports translation and velocity.
TEST_F(GestureTests, PanTranslationAndVelocity)
{
    auto pan = attach<UIPanGestureRecognizer>(*view);
    CGPoint translation;
    CGPoint velocity;
    pan->addTarget([&](UIGestureRecognizer&) {
        translation = pan->translationInView(view.get());
        velocity = pan->velocityInView(view.get());
    });
    driver.drag({100, 150}, {200, 150}, 10);
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), State::Began);
    EXPECT_EQ(states[1], State::Changed);
    EXPECT_EQ(states.back(), State::Ended);
    EXPECT_EQ(translation, (CGPoint{100, 0}));
    EXPECT_NEAR(velocity.x, 600, 1) << "10 points per 1/60 s";
    EXPECT_EQ(velocity.y, 0);

    states.clear();
    driver.drag({100, 150}, {105, 150}, 2);
    EXPECT_TRUE(states.empty()) << "too short to be a pan";
}

// Tests that a swipe is recognised only in its permitted directions and only when straight.
TEST_F(GestureTests, SwipeDirections)
{
    auto swipe = attach<UISwipeGestureRecognizer>(*view);
    driver.swipe(*view, UISwipeGestureRecognizerDirectionLeft);
    EXPECT_TRUE(states.empty());
    driver.swipe(*view, UISwipeGestureRecognizerDirectionRight);
    EXPECT_EQ(states, (std::vector<State>{State::Recognized}));

    states.clear();
    swipe->setDirection(UISwipeGestureRecognizerDirectionUp | UISwipeGestureRecognizerDirectionDown);
    driver.drag({100, 250}, {170, 180}, 5);
    EXPECT_TRUE(states.empty()) << "diagonal";
    driver.swipe(*view, UISwipeGestureRecognizerDirectionUp);
    EXPECT_EQ(states, (std::vector<State>{State::Recognized}));
}

// Tests that the innermost view's recogniser wins over its ancestor's, and that a control-like
// view keeps single taps away from its ancestors' tap recognisers.
TEST_F(GestureTests, InnerRecogniserWinsAndControlsKeepTheirTaps)
{
    auto child = std::make_shared<PhaseRecorder>(CGRect{0, 0, 100, 100});
    view->addSubview(child);
    std::vector<std::string> fired;
    view->addGestureRecognizer(UITapGestureRecognizer::create([&](UIGestureRecognizer&) { fired.push_back("outer"); }));
    auto inner = UITapGestureRecognizer::create([&](UIGestureRecognizer&) { fired.push_back("inner"); });
    child->addGestureRecognizer(inner);
    driver.tap(*child);
    EXPECT_EQ(fired, (std::vector<std::string>{"inner"}));

    inner->setEnabled(false);
    clock->advance(1);
    driver.tap(*child);
    EXPECT_EQ(fired, (std::vector<std::string>{"inner", "outer"}));

    auto control = std::make_shared<KeepsItsTapView>(CGRect{120, 120, 50, 50});
    view->addSubview(control);
    clock->advance(1);
    driver.tap(*control);
    EXPECT_EQ(fired.size(), 2u);
}
