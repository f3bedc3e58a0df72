#include <memory>
#include <string>

#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/AppHarness.h"

namespace {

class RegistrationResultWindowTests : public AppHarness {
protected:
    std::shared_ptr<MMPhoneRegistAlertWindow> makeWindow()
    {
        driver->makeKeyWindow();
        auto window = UIView::make<MMPhoneRegistAlertWindow>(UIScreen::main().bounds());
        pump();
        return window;
    }
};

// Tests the countdown once the owner resumes the timer: "3s后返回" at once, one less each second,
// and after three seconds the window hides and calls back, once.
TEST_F(RegistrationResultWindowTests, CountsDownThreeSecondsThenCallsBackOnce)
{
    auto window = makeWindow();
    int calls = 0;
    bool hiddenWhenCalled = false;
    window->callBack = [&] {
        ++calls;
        hiddenWhenCalled = window->isHidden();
    };
    window->timer->resume();
    pump();
    EXPECT_EQ(window->timeLabel->text(), "3s后返回");
    EXPECT_EQ(window->showLabel->text(), "恭喜您注册成功");
    advance(1);
    EXPECT_EQ(window->timeLabel->text(), "2s后返回");
    advance(1);
    EXPECT_EQ(window->timeLabel->text(), "1s后返回");
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(calls, 0);
    advance(1);
    EXPECT_EQ(window->timeLabel->text(), "0s后返回");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(hiddenWhenCalled);
    advance(5);
    EXPECT_EQ(calls, 1);
}

// Tests that a window whose timer is never resumed stays up with "3s后返回" and never calls back,
// and that one without a callback still hides at the end.
TEST_F(RegistrationResultWindowTests, CountdownNeedsItsOwner)
{
    auto waiting = makeWindow();
    int calls = 0;
    waiting->callBack = [&] { ++calls; };
    advance(10);
    EXPECT_FALSE(waiting->isHidden());
    EXPECT_EQ(waiting->timeLabel->text(), "3s后返回");
    EXPECT_EQ(calls, 0);

    auto silent = makeWindow();
    silent->timer->resume();
    advance(3);
    EXPECT_TRUE(silent->isHidden());
}

// Tests that the dimmed window covers the screen over the key window, so a tap does not reach the
// screen below.
TEST_F(RegistrationResultWindowTests, CoversTheScreenBelow)
{
    auto key = driver->makeKeyWindow();
    auto below = UIButton::create(CGRect { 20, 300, 200, 50 });
    int taps = 0;
    below->addTarget(UIControlEvents::TouchUpInside, [&] { ++taps; });
    key->addSubview(below);
    auto window = UIView::make<MMPhoneRegistAlertWindow>(UIScreen::main().bounds());
    pump();
    EXPECT_EQ(window->frame(), UIScreen::main().bounds());
    EXPECT_TRUE(window->windowLevel() > key->windowLevel());
    driver->tap(CGPoint { 120, 325 });
    EXPECT_EQ(taps, 0);
}

} // namespace
