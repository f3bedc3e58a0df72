#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

class MMMoneyListButtonView;

// The time-range window: the four preset periods over an undimmed screen. show() does not return
// until the user has picked a period or touched outside the panel: it runs the main run loop
// nested, so replies, timers and further windows go on being handled meanwhile. A pick hides the
// window, ends the wait and reports (month offset, title) before show() returns; an outside touch
// hides it without a report.
class MMMoneyListButtonWindow : public UIWindow {
public:
    using CallBack = std::function<void(int offset, const std::string& title)>;

    // `title` is the current period, shown first. Returns the window, already hidden.
    static std::shared_ptr<MMMoneyListButtonWindow> show(const std::string& title, CallBack callBack);

    // A visible, undimmed window at the alert level (not the key window); make it with
    // UIView::make<MMMoneyListButtonWindow>(frame).
    explicit MMMoneyListButtonWindow(const CGRect& frame);

    // The choices, from the interface file; empty when the file gave none.
    std::shared_ptr<MMMoneyListButtonView> backView;

    void didCreate() override;
    // A touch outside the panel closes the window without a choice.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it without a choice.
    bool accessibilityPerformEscape() override;

protected:
    virtual void setupBackView();

private:
    // Hides the window and ends the nested run of show().
    void close();

    // The nested run show() waits in: the one closing stops.
    RunLoop::NestedRun runloop_;
};
