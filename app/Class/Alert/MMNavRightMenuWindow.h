#pragma once

#include "app/Class/Alert/MMNavRightMenuView.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The menu that drops from the right end of the navigation bar. show() blocks its caller in a
// nested run loop until the user picks a row, (true, title, index), or touches outside the menu,
// (false, "", -1); the callback has run when show() returns. Timers, replies and further windows
// go on being handled while it waits.
class MMNavRightMenuWindow : public UIWindow {
public:
    using CallBack = std::function<void(bool picked, const std::string& title, int index)>;

    static std::shared_ptr<MMNavRightMenuWindow> show(CallBack callback,
                                                      const std::vector<MMNavRightMenuView::Row>& rows);

    explicit MMNavRightMenuWindow(const CGRect& frame);

    std::shared_ptr<MMNavRightMenuView> backView;
    // The nested run show() waits in: the one closing stops.
    RunLoop::NestedRun runloop;
    CallBack callBack;

    static constexpr CGSize menuSize { 165, 206 };
    static constexpr CGFloat menuRightInset = 10;
    // Below the navigation bar, which sits lower on screens with a home indicator.
    static constexpr CGFloat menuTop = 55;
    static constexpr CGFloat tallScreenMenuTop = 77;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch outside the menu does.
    bool accessibilityPerformEscape() override;

private:
    // Hides the window, ends the wait of show() and reports that nothing was picked.
    void dismiss();
    void loadMenuView();
    void setupMenuTable();
};
