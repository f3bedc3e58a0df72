#pragma once

#include <memory>

#include "app/Class/Me/Order/MMSellOrderViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The sold-orders list, made with its plain initialiser; the opener sets viewModel->index before
// showing it. Its list belongs to the order-centre issue.
class MMSellOrderViewController : public MMPlaceholderViewController {
public:
    MMSellOrderViewController()
        : MMPlaceholderViewController("我卖出的")
    {
    }

    const std::shared_ptr<MMSellOrderViewModel> viewModel = std::make_shared<MMSellOrderViewModel>();
};
