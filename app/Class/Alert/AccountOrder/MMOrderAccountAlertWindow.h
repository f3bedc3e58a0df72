#pragma once

#include <functional>
#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

class MMOrderAccountAlertView;

// The alert before the buyer takes a game account's data: a full-screen window at the alert
// level over a half-transparent black backdrop, with the panel MMOrderAccountAlertView centred
// 15 points in from both sides. Made with a frame, it shows itself at once; the caller sets
// clickCallBack and waits in waitForAnswer(). Confirming runs clickCallBack, then hides the
// window and ends the wait; cancelling only hides it and ends the wait; a tap on the backdrop
// does nothing.
//
// A window whose panel did not load cannot be answered: it hides itself at once and
// waitForAnswer() returns without waiting, so the app never hangs on it.
class MMOrderAccountAlertWindow : public UIWindow {
public:
    explicit MMOrderAccountAlertWindow(const CGRect& frame);

    std::shared_ptr<MMOrderAccountAlertView> contentView;
    std::function<void()> clickCallBack;

    void didCreate() override;
    // Loads the panel and places it; its answers go to the window.
    void setupAlertView();
    // Runs a nested run loop of the main thread until the user answers (no wait without a panel).
    void waitForAnswer();
    // The back key is the cancel button.
    bool accessibilityPerformEscape() override;

private:
    void answer(bool done);
    // The nested run waitForAnswer() waits in: the one an answer stops.
    RunLoop::NestedRun runloop_;
};
