#include "app/Class/Alert/MMProductListAlertWindow.h"

#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"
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
    if (!backView)
        return;
    addSubview(backView);
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallScreenListTop : listTop;
    makeConstraints(backView, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        listTopConstraint_ = make.top.equalToSuperview().offset(top).constraint();
    });
    if (auto table = backView->tableView.lock())
        table->setBounces(false);
}

void MMProductListAlertWindow::setupListTable()
{
    if (!backView)
        return;
    if (auto table = backView->tableView.lock())
        table->registerNibForCellReuseIdentifier(MMProductListTableViewCell::interfaceName,
                                                 MMProductListTableViewCell::interfaceName);
    std::weak_ptr<MMProductListAlertWindow> weakSelf
        = std::static_pointer_cast<MMProductListAlertWindow>(sharedView());
    backView->callBack = [weakSelf](const JSON& row) {
        if (auto self = weakSelf.lock())
            self->answer(!row.isNull(), row);
    };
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
    auto table = backView ? backView->tableView.lock() : nullptr;
    const CGRect tableFrame = table ? table->convertRectToView(table->bounds(), this) : CGRectZero;
    if (!tableFrame.contains(point))
        answer(false, JSON::null());
}
