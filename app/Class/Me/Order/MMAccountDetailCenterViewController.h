#pragma once

#include <memory>

#include "app/Class/Me/Order/MMAccountDetailCenterViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The game-account order's progress, made with its plain initialiser; the opener sets
// viewModel->orderNo. Its pages belong to the order-detail issue.
class MMAccountDetailCenterViewController : public MMPlaceholderViewController {
public:
    MMAccountDetailCenterViewController()
        : MMPlaceholderViewController("订单详情")
    {
    }

    const std::shared_ptr<MMAccountDetailCenterViewModel> viewModel = std::make_shared<MMAccountDetailCenterViewModel>();
};
