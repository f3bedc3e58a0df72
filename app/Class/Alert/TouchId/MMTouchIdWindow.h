#pragma once

#include <functional>
#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

class MMTouchIdView;

// The dimmed window behind the system fingerprint prompt while a cashier confirms a payment. Its
// panel offers cancel, the verification code instead, and the fingerprint again. It reports one
// outcome to callBack: (true, false) the fingerprint was verified, (false, true) go on with a
// verification code, (false, false) give up.
//
// The caller makes it, sets callBack, starts the first fingerprint check with finishVerification
// as its completion and waits in the window's nested run (runloop.run()), which closing the window
// stops.
// A user who cancels the system prompt stays at the window. Closing happens once: outcomes of
// checks still under way when the window closed are dropped, so the caller hears exactly one
// outcome and no later run loop is stopped by this window.
class MMTouchIdWindow : public UIWindow {
public:
    static constexpr double panelHeight = 210;

    using CallBack = std::function<void(bool ok, bool useCode)>;

    // A visible window at the alert level (not the key window) with its panel; make it with
    // UIView::make<MMTouchIdWindow>(frame).
    explicit MMTouchIdWindow(const CGRect& frame);
    void didCreate() override;

    CallBack callBack;
    std::shared_ptr<MMTouchIdView> touchIdView;
    // The nested run its caller waits in: the one closing stops.
    RunLoop::NestedRun runloop;

    // The completion of every fingerprint check made for this window: success closes with
    // (true, false); a cancel of the system prompt keeps the window; any other failure closes with
    // (false, true).
    void finishVerification(bool succeeded, bool cancelledByUser, bool otherFailure);
    // The panel's buttons: another fingerprint check, cancel, the code instead.
    void showTouchId();
    void cancel();
    void done();
    bool isClosed() const { return closed_; }

    // A touch outside the panel cancels.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the cancel button.
    bool accessibilityPerformEscape() override;

protected:
    virtual void setupContentView();

private:
    void closeWith(bool ok, bool useCode);
    bool closed_ = false;
};
