#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMVideoCategoryScrollView;
class MMVideoReachargeViewModel;
class MMVideoTableView;

// The video-membership page of the recharge centre, "影视会员": the strip of categories over the
// paged products of the chosen one; a product opens its order screen. The categories are asked
// for as soon as the page is made.
class MMVideoReachargeViewController : public MMBaseViewController {
public:
    MMVideoReachargeViewController();

    const std::shared_ptr<MMVideoReachargeViewModel> viewModel;
    std::shared_ptr<MMVideoCategoryScrollView> scrollView;
    std::shared_ptr<MMVideoTableView> tableView;

    virtual void setupTableView();

    void setupUI() override;
    void viewDidLoad() override;
};
