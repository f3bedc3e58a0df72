#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

// Records the touches that reach it and whether it passes them on.
class TouchRecorder : public UIView {
public:
    using UIView::UIView;
    std::vector<std::string> log;
    std::vector<CGPoint> locations;
    bool forwards = false;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override
    {
        record("began", touches);
        if (forwards)
            UIView::touchesBegan(touches, event);
    }
    void touchesMoved(const UITouchSet& touches, const UIEvent*) override { record("moved", touches); }
    void touchesEnded(const UITouchSet& touches, const UIEvent*) override { record("ended", touches); }
    void touchesCancelled(const UITouchSet& touches, const UIEvent*) override { record("cancelled", touches); }

private:
    void record(const std::string& phase, const UITouchSet& touches)
    {
        log.push_back(phase);
        locations.push_back(touches.front()->locationInView(this));
    }
};

// A window that takes any touch outside its panel, as the app's alert windows do.
class DismissingWindow : public UIWindow {
public:
    using UIWindow::UIWindow;
    std::vector<CGPoint> began;
    void touchesBegan(const UITouchSet& touches, const UIEvent*) override
    {
        began.push_back(touches.front()->locationInView(this));
    }
};

class TouchTests : public ::testing::Test {
protected:
    HeadlessDriver driver;
    UIApplication& application = UIApplication::shared();
};

} // namespace

// Tests that a touch is delivered to the view it began in, in that view's coordinates, through
// every phase even after the finger leaves the view.
TEST_F(TouchTests, PhasesGoToTheBeganView)
{
    auto window = driver.makeKeyWindow();
    auto view = std::make_shared<TouchRecorder>(CGRect{100, 200, 50, 50});
    window->addSubview(view);
    application.sendTouch(UITouchPhase::Began, {110, 220});
    application.sendTouch(UITouchPhase::Moved, {300, 500});
    application.sendTouch(UITouchPhase::Ended, {300, 500});
    EXPECT_EQ(view->log, (std::vector<std::string>{"began", "moved", "ended"}));
    EXPECT_EQ(view->locations.front(), (CGPoint{10, 20}));
    EXPECT_EQ(view->locations.back(), (CGPoint{200, 300}));
    EXPECT_EQ(application.activeTouch(), nullptr);
}

// Tests that touches a view does not handle travel up the responder chain to the window.
TEST_F(TouchTests, ResponderChainReachesTheWindow)
{
    auto window = std::make_shared<DismissingWindow>(UIScreen::main().bounds());
    window->setHidden(false);
    auto panel = std::make_shared<TouchRecorder>(CGRect{0, 400, 375, 300});
    panel->forwards = true;
    auto plain = UIView::create({10, 10, 100, 100});
    panel->addSubview(plain);
    window->addSubview(panel);

    driver.tap({20, 420});
    EXPECT_EQ(panel->log.front(), "began") << "the plain subview passes it to its superview";
    ASSERT_EQ(window->began.size(), 1u) << "and the panel passes it on to the window";
    EXPECT_EQ(window->began[0], (CGPoint{20, 420}));
    driver.tap({20, 100});
    EXPECT_EQ(window->began.size(), 2u);
}

// Tests that hidden, transparent and interaction-disabled views, and points outside a superview's
// bounds, are skipped by hit testing.
TEST_F(TouchTests, HitTestSkipsUnreachableViews)
{
    auto window = driver.makeKeyWindow();
    auto parent = UIView::create({0, 0, 200, 200});
    window->addSubview(parent);
    const std::vector<std::function<void(UIView&)>> hide = {
        [](UIView& v) { v.setHidden(true); },
        [](UIView& v) { v.setAlpha(0.005); },
        [](UIView& v) { v.setUserInteractionEnabled(false); },
    };
    for (std::size_t i = 0; i < hide.size(); ++i) {
        auto cover = UIView::create({0, 0, 200, 200});
        parent->addSubview(cover);
        EXPECT_EQ(window->hitTest({50, 50}, nullptr), cover);
        hide[i](*cover);
        EXPECT_EQ(window->hitTest({50, 50}, nullptr), parent) << i;
        cover->removeFromSuperview();
    }
    auto overhang = UIView::create({150, 150, 100, 100});
    parent->addSubview(overhang);
    EXPECT_EQ(window->hitTest({160, 160}, nullptr), overhang);
    EXPECT_EQ(window->hitTest({210, 210}, nullptr), window) << "outside the parent's bounds";
    parent->setUserInteractionEnabled(false);
    EXPECT_EQ(window->hitTest({160, 160}, nullptr), window) << "a disabled parent hides its subviews";
}

// Tests that quick taps at one place count up and a slow one starts again.
TEST_F(TouchTests, TapCountOfRepeatedTaps)
{
    driver.makeKeyWindow();
    auto tapCountAt = [&](CGPoint point) {
        application.sendTouch(UITouchPhase::Began, point);
        const int count = application.activeTouch()->tapCount();
        application.sendTouch(UITouchPhase::Ended, point);
        return count;
    };
    EXPECT_EQ(tapCountAt({50, 50}), 1);
    EXPECT_EQ(tapCountAt({52, 51}), 2);
    EXPECT_EQ(tapCountAt({200, 200}), 1);
}
