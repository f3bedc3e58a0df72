#pragma once

#include <memory>

#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class KSMMOrderRouteTableHeaderView;
class KSMMOrderRouteTableView;

// The order route "订单跟踪": the order's whole status log as a timeline, newest step on top in the
// theme blue, under a header with the order number and the goods title. Made with its plain
// initialiser; the opener sets viewModel->orderNo and viewModel->orderTitle before showing it.
// Read-only: one request when it opens, no paging, no actions.
class KSMMOrderRouteViewController : public MMBaseViewController {
public:
    static constexpr CGFloat headerHeight = 111;

    const std::shared_ptr<KSMMOrderRouteViewModel> viewModel = std::make_shared<KSMMOrderRouteViewModel>();
    std::shared_ptr<KSMMOrderRouteTableView> tableView;
    std::shared_ptr<KSMMOrderRouteTableHeaderView> headerView;

    void setupUI() override;
    void viewDidLoad() override;
    // The header from its interface file; without one the table has no header.
    virtual void setupHeaderView();
};
