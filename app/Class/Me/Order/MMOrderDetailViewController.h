#pragma once

#include <memory>

#include "app/Class/Me/Order/MMOrderDetailViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The goods order detail, made with its plain initialiser; the opener sets viewModel->isBuy and
// viewModel->orderNo. Its content belongs to the order-detail issue.
class MMOrderDetailViewController : public MMPlaceholderViewController {
public:
    MMOrderDetailViewController()
        : MMPlaceholderViewController("订单详情")
    {
    }

    const std::shared_ptr<MMOrderDetailViewModel> viewModel = std::make_shared<MMOrderDetailViewModel>();
};
