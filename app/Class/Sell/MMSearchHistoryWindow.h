#pragma once

#include <functional>
#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class MMHistoryBackView;

// A window of searched games kept with the game search: the recent-choices panel along the bottom
// of a dimmed window at the alert level, visible as it is made. Choosing a row hides it and
// reports (true, row); a touch on the dimmed area hides it and reports (false, null). Make it with
// UIView::make<MMSearchHistoryWindow>(frame) and set callBack. No screen opens it today.
class MMSearchHistoryWindow : public UIWindow {
public:
    using CallBack = std::function<void(bool chosen, const JSON& row)>;

    explicit MMSearchHistoryWindow(const CGRect& frame);

    // The run loop that was current when the window was made; nothing runs or stops it.
    CFRunLoopRef runloop = nullptr;
    CallBack callBack;
    std::shared_ptr<MMHistoryBackView> contentView;

    void didCreate() override;
    // The panel of the interface file "MMHistoryBackView" (its first object), 0.7 of the screen high.
    virtual void setupContentView();
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch on the dimmed area does.
    bool accessibilityPerformEscape() override;

private:
    void report(bool chosen, const JSON& row);
};
