#include "app/Class/Alert/MMNavRightMenuWindow.h"

#include "app/Class/Alert/MMRightMenuTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMNavRightMenuWindow::MMNavRightMenuWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMNavRightMenuWindow::didCreate()
{
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor::clear());
    loadMenuView();
    setupMenuTable();
}

void MMNavRightMenuWindow::loadMenuView()
{
    backView = InterfaceRegistry::shared().load(MMNavRightMenuView::interfaceName).last<MMNavRightMenuView>();
    if (!backView)
        return;
    addSubview(backView);
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallScreenMenuTop : menuTop;
    makeConstraints(backView, [&](ConstraintMaker& make) {
        make.size.equalTo(menuSize);
        make.right.equalToSuperview().offset(-menuRightInset);
        make.top.equalToSuperview().offset(top);
    });
    if (auto table = backView->tableView.lock()) {
        table->layer().setCornerRadius(5);
        table->setClipsToBounds(true);
        table->layer().setBorderWidth(0.5);
        table->layer().setBorderColor(kSeparatorGrayColor());
    }
}

void MMNavRightMenuWindow::setupMenuTable()
{
    if (!backView)
        return;
    if (auto table = backView->tableView.lock())
        table->registerNibForCellReuseIdentifier(MMRightMenuTableViewCell::interfaceName,
                                                 MMRightMenuTableViewCell::interfaceName);
    std::weak_ptr<MMNavRightMenuWindow> weakSelf = std::static_pointer_cast<MMNavRightMenuWindow>(sharedView());
    backView->callBack = [weakSelf](const std::string& title, int index) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->setHidden(true);
        if (self->callBack)
            self->callBack(true, title, index);
        self->runloop.stop();
    };
}

std::shared_ptr<MMNavRightMenuWindow> MMNavRightMenuWindow::show(CallBack callback,
                                                                 const std::vector<MMNavRightMenuView::Row>& rows)
{
    auto window = UIView::make<MMNavRightMenuWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callback);
    if (window->backView) {
        window->backView->data = rows;
        if (auto table = window->backView->tableView.lock())
            table->reloadData();
    }
    window->runloop.run();
    return window;
}

void MMNavRightMenuWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    if (backView && backView->frame().contains(point))
        return;
    dismiss();
}

bool MMNavRightMenuWindow::accessibilityPerformEscape()
{
    dismiss();
    return true;
}

void MMNavRightMenuWindow::dismiss()
{
    auto keepAlive = sharedView();
    setHidden(true);
    runloop.stop();
    if (callBack)
        callBack(false, "", -1);
}
