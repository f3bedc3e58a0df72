#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Date.h"
#include "platform/ui/UIWindow.h"

class MMMoneyListFilterView;
class UIDatePicker;

// The date-range window: a dimmed window over the whole screen with a panel at the bottom in which
// the user picks a range of days, either a preset period (through the time-range window) or a
// start and an end day on one date picker. It shows itself as it is made, with the one-month range,
// and never frees itself: the opener keeps it in a field until one of its closures runs.
//
// Use: UIView::make<MMMoneyListFilterWindow>(UIScreen::main().bounds()), set hidCall and callBack,
// keep the window, drop it in both closures.
class MMMoneyListFilterWindow : public UIWindow {
public:
    // (start day, end day, day count followed by "天", history flag); the days are written
    // yyyy-MM-dd. The flag is 1 while the range came from the preset "半年前", else 0.
    using CallBack = std::function<void(const std::string& start, const std::string& end,
        const std::string& dayCount, int isHistory)>;

    explicit MMMoneyListFilterWindow(const CGRect& frame);

    // The panel, from the interface file; empty when the file gave none (the window then shows
    // only its dimming, and a touch closes it).
    std::shared_ptr<MMMoneyListFilterView> filterView;
    // Closed without a range (cancel or a touch outside the panel), after hiding.
    std::function<void()> hidCall;
    // A valid range was confirmed, after hiding.
    CallBack callBack;
    int isHistory = 0;
    std::optional<Date> minDate;
    std::optional<Date> maxDate;

    void didCreate() override;
    // Builds and wires the panel and sets the one-month range.
    virtual void setupFilterView();
    // Sets a preset range by its month offset: -1, -3 and -6 end today and start that many months
    // back; -36 marks the history range, twelve to six months back.
    virtual void applyRange(int monthOffset);
    // Delivers the range when the start is not on a later day than the end; otherwise the window
    // stays open with a message.
    virtual void submit();
    // Hides the window and reports that no range was chosen.
    virtual void dismiss();
    // The picker turned: the day being edited follows it.
    void dataChangeWithPicker(UIDatePicker& picker);
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key dismisses it.
    bool accessibilityPerformEscape() override;
};
