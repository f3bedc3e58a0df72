#pragma once

#include <memory>

#include "app/Class/Me/Order/MMMyOrderViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The my-orders screen. Its lists belong to the order-centre issue.
class MMMyOrderViewController : public MMPlaceholderViewController {
public:
    MMMyOrderViewController()
        : MMPlaceholderViewController("我的订单")
    {
    }

    // The page shown first (0 the first page).
    int index = 0;
    const std::shared_ptr<MMMyOrderViewModel> viewModel = std::make_shared<MMMyOrderViewModel>();
};
