#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

class MMBuyOrderTitleView;

// The order centre's kind menu: a window over the whole screen whose panel, just under the
// navigation bar, offers the two kinds not on show. A tap on a kind hides the window, stops the
// nested run its opener waits in (runloop.run()) and hands the kind's title to sCallBack; a touch
// beside the panel does the same with hCallBack.
class MMBuyOrderTitleWindow : public UIWindow {
public:
    // Shows the menu with the first and the last of the titles; it is visible at once.
    static std::shared_ptr<MMBuyOrderTitleWindow> show(const std::vector<std::string>& titles);

    explicit MMBuyOrderTitleWindow(const CGRect& frame);

    std::shared_ptr<MMBuyOrderTitleView> backView;
    std::function<void()> hCallBack;
    std::function<void(const std::string& title)> sCallBack;
    // The nested run the opener waits in: the one closing stops.
    RunLoop::NestedRun runloop;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch beside the panel does.
    bool accessibilityPerformEscape() override;

private:
    void close();
    // close(), then hCallBack.
    void dismiss();
    void choose(const std::string& title);
};
