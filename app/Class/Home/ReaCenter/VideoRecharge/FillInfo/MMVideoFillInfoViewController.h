#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMVideoFillContentView;
class MMVideoFillInfoViewModel;
class MMVideoFillScrollView;

// The order screen of one video-membership product, "视频会员购买": its title and prices, the
// quantity (1 up to the largest the server allows), a remark, the total with the wholesale price
// from its minimum quantity on; submit creates the order and hands it to the cashier. The product
// list sets `viewModel->commodityNo` before showing it.
class MMVideoFillInfoViewController : public MMBaseViewController {
public:
    MMVideoFillInfoViewController();

    const std::shared_ptr<MMVideoFillInfoViewModel> viewModel;
    std::shared_ptr<MMVideoFillScrollView> scrollView;
    std::shared_ptr<MMVideoFillContentView> contentView;

    virtual void setupContentView();

    void bindViewModel() override;
    void viewDidLoad() override;
};
