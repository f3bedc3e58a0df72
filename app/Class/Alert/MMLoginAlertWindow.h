#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

class MMLoginAlertView;

// The app's modal confirm window: a dimmed full-screen window over everything with a white card
// (MMLoginAlertView) holding a message, a done button and a cancel button.
//
// show() does not return until the window is closed: it runs the main run loop nested, so the
// caller's next line runs only after the user has answered, while timers, replies and further
// windows go on being handled (a second confirm window nests inside the first and returns first).
// Closed means hidden with its own nested run stopped: a window answered while another is up over
// it returns once the upper one has returned, and never ends the upper one's wait.
class MMLoginAlertWindow : public UIWindow {
public:
    // true after the done button, false after the cancel button or a tap outside the card.
    using CallBack = std::function<void(bool done, MMLoginAlertWindow& window)>;

    // Shows the window and waits until it is closed; returns it then. A missing message leaves the
    // label empty. With isAutoClose the window closes itself before it calls back; without it, only
    // the callback closes it (close()), and every answer until then calls back again. A single
    // button drops the cancel button and lets the done button fill the card's width.
    static std::shared_ptr<MMLoginAlertWindow> show(const std::optional<std::string>& message, CallBack callback,
        const std::string& doneTitle, const std::string& cancelTitle, bool isAutoClose, bool singleButton);

    // Asks a question with two buttons and waits for the answer: true after the done button, false
    // after the cancel button or a tap outside the card.
    static bool confirm(const std::string& message, const std::string& doneTitle, const std::string& cancelTitle = "取消");

    // A visible window at the alert level (not the key window) with its card; make it with
    // UIView::make<MMLoginAlertWindow>(frame).
    explicit MMLoginAlertWindow(const CGRect& frame);

    // Hides the window and stops its nested run, which ends the wait of show().
    void close();

    CallBack callBack;
    // The card, from the interface file; empty when the file gave none.
    std::shared_ptr<MMLoginAlertView> alert;
    // The nested run show() waits in: the one closing stops.
    RunLoop::NestedRun runloop;
    bool isAutoClose = true;

    void didCreate() override;
    // A tap outside the card answers as the cancel button does.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key answers as the cancel button does.
    bool accessibilityPerformEscape() override;

protected:
    virtual void addButtonTargets();
    virtual void cancelClick();
    virtual void doneClick();
    virtual void loadAlertView();

private:
    void answer(bool done);
    void dropCancelButton();
};
