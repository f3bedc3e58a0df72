#include "app/Class/Alert/MMProductListAlertWindow.h"

#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMProductListAlertWindow::MMProductListAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMProductListAlertWindow::didCreate()
{
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    runloop = CFRunLoopGetCurrent();
    loadListView();
    setupListTable();
}

void MMProductListAlertWindow::loadListView()
{
    backView = InterfaceRegistry::shared().load(MMProductListAlertView::interfaceName).last<MMProductListAlertView>();
    if (backView)
        listTopConstraint_ = backView->fillWindowBelowFilterBar(*this);
}

void MMProductListAlertWindow::setupListTable()
{
    if (!backView)
        return;
    backView->sendChoicesTo(std::static_pointer_cast<MMProductListAlertWindow>(sharedView()),
                            [](MMProductListAlertWindow& window, const JSON& row) { window.answer(!row.isNull(), row); });
}

std::shared_ptr<MMProductListAlertWindow> MMProductListAlertWindow::show(CallBack callback, const JSON& rows,
                                                                         const JSON& defaultRow, bool dimmed)
{
    auto window = UIView::make<MMProductListAlertWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callback);
    auto list = window->backView;
    if (!list)
        return window;
    list->data = rows;
    list->defaultModel = defaultRow;
    auto table = list->tableView.lock();
    if (table)
        table->reloadData();
    if (auto height = list->tableHeight.lock())
        height->setConstant(list->numberOfRows() * MMProductListAlertView::rowHeight);
    if (dimmed) {
        window->setBackgroundColor(UIColor(0, 0, 0, 0.5));
        if (window->listTopConstraint_)
            window->listTopConstraint_->setConstant(kScreenHeight() * 0.3);
        list->setBackgroundColor(UIColor::white());
    }
    return window;
}

void MMProductListAlertWindow::answer(bool picked, const JSON& row)
{
    // Hiding lets the application drop the window; it must outlive this call.
    auto keepAlive = sharedView();
    setHidden(true);
    if (callBack)
        callBack(picked, row);
}

void MMProductListAlertWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    const CGRect tableFrame = backView ? backView->tableFrameIn(*this) : CGRectZero;
    if (!tableFrame.contains(point))
        answer(false, JSON::null());
}

bool MMProductListAlertWindow::accessibilityPerformEscape()
{
    answer(false, JSON::null());
    return true;
}
