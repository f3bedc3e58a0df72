#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class MMSummaryView;
class NSLayoutConstraint;

// The fund summary: a light pop-up listing the totals of the chosen period by kind of movement.
// It covers the screen below the fund records' menu and header strip (179 points, 203 on screens
// with a home indicator), which stays undimmed: the list hangs from that line over a dark veil and
// grows with its rows up to the bottom of the screen. A touch outside the list hides the window and
// calls hidCall; the window never frees itself.
class MMSummaryWindow : public UIWindow {
public:
    // Opens the window, already visible, with the rows; the caller keeps it until hidCall.
    static std::shared_ptr<MMSummaryWindow> show(const JSON& rows, std::function<void()> hidCall);

    explicit MMSummaryWindow(const CGRect& frame);

    std::function<void()> hidCall;
    std::shared_ptr<MMSummaryView> tableView;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch outside the list does.
    bool accessibilityPerformEscape() override;

protected:
    virtual void setupViews();

private:
    // Hides the window, then hidCall.
    void dismiss();
    std::shared_ptr<NSLayoutConstraint> tableHeight_;
};
