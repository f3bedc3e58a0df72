#pragma once

#include <functional>
#include <memory>

#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class MMProductMenuViewController;

// The pop-up of actions over a long-pressed goods row. show() puts it up and returns at once; the
// caller sets callBack, then waits in the window's nested run (runloop.run()) until the menu stops it:
// a button hides the window, stops the loop and reports its action (1 similar goods, 2 favourite,
// 3 cart, 4 pictures, 5 buy); a touch outside the panel hides and stops without a report. The
// caller keeps the window until its loop returns.
class MMProductMenuWindow : public UIWindow {
public:
    // None when the product allows none of the five actions ("isShowLike", "isShowFavorite",
    // "isShowCart", "isShowPicture", "isShowBuy"). The panel covers the row at `top` (window
    // coordinates) with its `height`.
    static std::shared_ptr<MMProductMenuWindow> show(const JSON& product, bool isAccountList, double top, double height);
    static void registerInterfaces();

    explicit MMProductMenuWindow(const CGRect& frame);

    std::shared_ptr<MMProductMenuViewController> product;
    std::function<void(int action)> callBack;
    RunLoop::NestedRun runloop;

    void didCreate() override;
    // The back key closes it without a report, as a touch outside the panel does.
    bool accessibilityPerformEscape() override;

private:
    // Hides the window and ends the caller's nested run.
    void close();
};
