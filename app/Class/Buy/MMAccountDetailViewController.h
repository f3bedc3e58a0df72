#pragma once

#include <memory>

#include "app/Class/Buy/MMAccountDetailViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The game-account detail screen (goods type "-6"), made with its plain initialiser; the opener
// sets viewModel->commodityNo before pushing it. The detail belongs to the product-detail issue.
class MMAccountDetailViewController : public MMPlaceholderViewController {
public:
    MMAccountDetailViewController()
        : MMPlaceholderViewController("账号详情")
    {
    }

    const std::shared_ptr<MMAccountDetailViewModel> viewModel = std::make_shared<MMAccountDetailViewModel>();
};
