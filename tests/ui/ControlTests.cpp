#include "platform/rx/DisposeBag.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A control that records its events by name and every state change, as the app's controls that
// override a state setter see them.
class RecordingControl : public UIControl {
public:
    using UIControl::UIControl;
    std::vector<std::string> events;
    std::vector<UIControlState> states;

    void listen()
    {
        const std::pair<UIControlEvents, const char*> names[] = {
            {UIControlEvents::TouchDown, "down"},        {UIControlEvents::TouchUpInside, "upInside"},
            {UIControlEvents::TouchUpOutside, "upOutside"}, {UIControlEvents::TouchCancel, "cancel"},
            {UIControlEvents::TouchDragExit, "exit"},    {UIControlEvents::TouchDragEnter, "enter"},
        };
        for (const auto& [event, name] : names)
            addTarget(event, [this, label = std::string(name)] { events.push_back(label); });
    }

protected:
    void stateDidChange() override { states.push_back(state()); }
};

// A plain view that records the touches passed on to it.
class TouchSink : public UIView {
public:
    using UIView::UIView;
    int began = 0;
    void touchesBegan(const UITouchSet&, const UIEvent*) override { ++began; }
};

class ControlTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = driver.makeKeyWindow();
        sink = std::make_shared<TouchSink>(CGRect{0, 0, 375, 400});
        window->addSubview(sink);
        control = std::make_shared<RecordingControl>(CGRect{100, 100, 100, 50});
        sink->addSubview(control);
        control->listen();
        driver.layout();
    }

    // A touch down in the control's middle, moved to `end`, then lifted there (screen points).
    void touchFromMiddleTo(CGPoint end)
    {
        application.sendTouch(UITouchPhase::Began, {150, 125});
        highlightedWhileDown = control->isHighlighted();
        application.sendTouch(UITouchPhase::Moved, end);
        highlightedAtEnd = control->isHighlighted();
        application.sendTouch(UITouchPhase::Ended, end);
    }

    HeadlessDriver driver;
    UIApplication& application = UIApplication::shared();
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<TouchSink> sink;
    std::shared_ptr<RecordingControl> control;
    bool highlightedWhileDown = false;
    bool highlightedAtEnd = false;
};

} // namespace

// Tests that the lift decides between touch-up-inside and touch-up-outside, counting the slop
// around the control as inside, and that the highlight follows the finger.
TEST_F(ControlTests, LiftInsideOrOutsideWithSlop)
{
    struct Case {
        CGPoint end;
        std::vector<std::string> events;
        bool highlightedAtEnd;
    };
    const Case cases[] = {
        {{150, 125}, {"down", "upInside"}, true},
        // 40 points right of the control: within the slop, still inside.
        {{240, 125}, {"down", "upInside"}, true},
        // 100 points below the control: outside.
        {{150, 250}, {"down", "exit", "upOutside"}, false},
    };
    for (const Case& c : cases) {
        control->events.clear();
        touchFromMiddleTo(c.end);
        EXPECT_EQ(control->events, c.events) << c.end.x << "," << c.end.y;
        EXPECT_TRUE(highlightedWhileDown);
        EXPECT_EQ(highlightedAtEnd, c.highlightedAtEnd);
        EXPECT_FALSE(control->isHighlighted());
        EXPECT_FALSE(control->isTracking());
    }
    EXPECT_EQ(sink->began, 0);
}

// Tests that a disabled control sends nothing, is never highlighted and passes its touches on
// to the view beneath, and that disabling it under the finger ends the tracking silently.
TEST_F(ControlTests, DisabledControlGetsNothing)
{
    control->setEnabled(false);
    touchFromMiddleTo({150, 125});
    EXPECT_TRUE(control->events.empty());
    EXPECT_FALSE(highlightedWhileDown);
    EXPECT_EQ(sink->began, 1);

    control->setEnabled(true);
    application.sendTouch(UITouchPhase::Began, {150, 125});
    control->setEnabled(false);
    application.sendTouch(UITouchPhase::Ended, {150, 125});
    EXPECT_EQ(control->events, std::vector<std::string>{"down"});
    EXPECT_FALSE(control->isHighlighted());
}

// Tests the state mask and that a state setter the app overrides sees each real change once.
TEST_F(ControlTests, StateMaskFollowsSelectedAndEnabled)
{
    control->setSelected(true);
    control->setSelected(true);
    control->setEnabled(false);
    EXPECT_EQ(control->state(), UIControlState::Selected | UIControlState::Disabled);
    EXPECT_EQ(control->states, (std::vector<UIControlState>{UIControlState::Selected,
                                                            UIControlState::Selected | UIControlState::Disabled}));
    control->setSelected(false);
    control->setEnabled(true);
    EXPECT_EQ(control->state(), UIControlState::Normal);
}

// Tests that actions and tap streams run in the order they were registered, also when sent from
// code, and that a disposed stream and a removed target stop receiving.
TEST_F(ControlTests, ActionsAndTapStreamsRunInRegistrationOrder)
{
    std::vector<std::string> order;
    const auto first = control->addTarget(UIControlEvents::TouchUpInside, [&] { order.push_back("first"); });
    rx::Disposable stream = control->tap().subscribe([&](const rx::Unit&) { order.push_back("stream"); });
    control->addTarget(UIControlEvents::TouchUpInside | UIControlEvents::ValueChanged,
                       [&](UIControl& sender) { order.push_back(sender.isSelected() ? "selected" : "last"); });

    EXPECT_TRUE(driver.tap(*control));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "stream", "last"}));

    order.clear();
    stream.dispose();
    control->removeTarget(first);
    control->setSelected(true);
    control->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(order, std::vector<std::string>{"selected"});
    EXPECT_FALSE(control->hasActions(UIControlEvents::EditingChanged));
}

// Tests that an action may remove a later target or drop the last owner of the control without
// the dispatch running a removed action or touching freed memory.
TEST_F(ControlTests, ActionsMayRemoveTargetsAndReleaseTheControl)
{
    auto loose = UIControl::create();
    std::weak_ptr<UIControl> weak = loose;
    int laterRuns = 0;
    UIControl::TargetId later = 0;
    loose->addTarget(UIControlEvents::TouchUpInside, [&] {
        loose->removeTarget(later);
        loose.reset();
    });
    later = weak.lock()->addTarget(UIControlEvents::TouchUpInside, [&] { ++laterRuns; });
    weak.lock()->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(laterRuns, 0);
    EXPECT_TRUE(weak.expired());
}

// Tests that a tap recogniser on an ancestor does not take a tap from an enabled control, but
// does get it when the control is disabled.
TEST_F(ControlTests, AncestorTapRecogniserYieldsToEnabledControl)
{
    int recognised = 0;
    sink->addGestureRecognizer(UITapGestureRecognizer::create([&](UIGestureRecognizer& recognizer) {
        if (recognizer.state() == UIGestureRecognizerState::Ended)
            ++recognised;
    }));
    driver.tap(CGPoint{150, 125});
    EXPECT_EQ(control->events, (std::vector<std::string>{"down", "upInside"}));
    EXPECT_EQ(recognised, 0);

    control->setEnabled(false);
    driver.tap(CGPoint{150, 125});
    EXPECT_EQ(recognised, 1);
}
