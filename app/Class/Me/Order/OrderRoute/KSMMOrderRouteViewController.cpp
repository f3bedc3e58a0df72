/*
 * Sets up the order route screen. setupUI adds the timeline table filling the view and gives it
 * the header loaded from the interface registry. viewDidLoad hands the view model a weak link back
 * to this controller before calling its setup, which binds the order number, title and log to the
 * header and table.
 */
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewController.h"

#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableHeaderView.h"
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void KSMMOrderRouteViewController::setupUI()
{
    tableView = UIView::make<KSMMOrderRouteTableView>(CGRectZero, UITableViewStyle::Plain);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    setupHeaderView();
}

void KSMMOrderRouteViewController::setupHeaderView()
{
    // The first object of the header's interface file as the header type; when there is none, the
    // table is left without a header.
    headerView = InterfaceRegistry::shared().load(KSMMOrderRouteTableHeaderView::interfaceName).first<KSMMOrderRouteTableHeaderView>();
    if (!headerView)
        return;
    // The frame is set before the view becomes the table header, because the table sizes the
    // header area from that frame's height.
    headerView->setFrame({ 0, 0, kScreenWidth(), headerHeight });
    tableView->setTableHeaderView(headerView);
}

void KSMMOrderRouteViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("订单跟踪");
    // vc must be set before setup, because its subscriptions reach the header and the table
    // through vc.
    viewModel->vc = std::static_pointer_cast<KSMMOrderRouteViewController>(sharedController());
    viewModel->setup();
    view()->setBackgroundColor(kBackgroundGrayColor());
}
