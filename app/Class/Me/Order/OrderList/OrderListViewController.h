#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class OrderListScrollView;
class OrderListViewModel;
class StatusMenuView;
struct OrderListKind;

// An order list page: a status menu of the kind's tabs under the top and, below it, the paged
// tables, one per tab. It opens at the tab its view model's `index` names (the first appearance
// moves the pager there without animation). The four lists are this page with their kind.
class OrderListViewController : public MMBaseViewController {
public:
    // A kind's page hands in its own model (none: the family's).
    explicit OrderListViewController(const OrderListKind& kind, std::shared_ptr<OrderListViewModel> model = nullptr);

    const OrderListKind& kind;
    std::shared_ptr<StatusMenuView> headerView;
    std::shared_ptr<OrderListScrollView> scrollView;
    const std::shared_ptr<OrderListViewModel> viewModel;
    // Until the first appearance has moved the pager to the requested tab.
    bool isS = true;

    void setupUI() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Back to the nearest anchor screen below (the Me page, the sold orders, a goods list or
    // detail, the listings, the cart) for the kinds that say so; else one level.
    void popBack() override;

    virtual void setupHeaderView();
    virtual void setupScrollView();
    // The pager of the kind (a kind's page makes its own pager class).
    virtual std::shared_ptr<OrderListScrollView> makeScrollView();
};
