#include "app/Class/Sell/MMSearchHistoryWindow.h"

#include "app/Class/Sell/MMHistoryBackView.h"

MMSearchHistoryWindow::MMSearchHistoryWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMSearchHistoryWindow::didCreate()
{
    UIWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor(0, 0, 0, 0.6));
    setupContentView();
    runloop = CFRunLoopGetCurrent();
}

void MMSearchHistoryWindow::setupContentView()
{
    contentView = MMHistoryBackView::addPanel(*this, MMHistoryBackView::PanelObject::first);
    if (!contentView)
        return;
    std::weak_ptr<MMSearchHistoryWindow> weakSelf = std::static_pointer_cast<MMSearchHistoryWindow>(sharedView());
    contentView->callBack = [weakSelf](const JSON& row) {
        if (auto self = weakSelf.lock())
            self->report(true, row);
    };
}

void MMSearchHistoryWindow::touchesBegan(const UITouchSet&, const UIEvent*)
{
    report(false, JSON::null());
}

void MMSearchHistoryWindow::report(bool chosen, const JSON& row)
{
    // The callback may drop the opener's last reference to the window.
    const auto keepAlive = sharedView();
    setHidden(true);
    if (callBack)
        callBack(chosen, row);
}

bool MMSearchHistoryWindow::accessibilityPerformEscape()
{
    report(false, JSON::null());
    return true;
}
