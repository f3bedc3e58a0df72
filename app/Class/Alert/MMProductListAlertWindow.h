#pragma once

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <memory>

class MMProductListAlertView;
class NSLayoutConstraint;

// The pop-up list from which the user picks one option. show() puts it up at once and returns;
// the caller keeps the window and hears the answer through callBack: (true, the row) for a pick,
// (false, JSON null) for the current choice again or a touch outside the table. Undimmed it hangs
// below the goods list's filter bar; dimmed it is a white panel from 30% of the screen's height
// over a dark veil. A pick or an outside touch hides the window for good.
class MMProductListAlertWindow : public UIWindow {
public:
    using CallBack = std::function<void(bool picked, const JSON& row)>;

    static std::shared_ptr<MMProductListAlertWindow> show(CallBack callback, const JSON& rows, const JSON& defaultRow,
                                                          bool dimmed);

    explicit MMProductListAlertWindow(const CGRect& frame);

    // Kept only: the window never runs or stops it.
    CFRunLoopRef runloop = nullptr;
    CallBack callBack;
    std::shared_ptr<MMProductListAlertView> backView;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch outside the table does.
    bool accessibilityPerformEscape() override;

private:
    void loadListView();
    void setupListTable();
    void answer(bool picked, const JSON& row);

    std::shared_ptr<NSLayoutConstraint> listTopConstraint_;
};
