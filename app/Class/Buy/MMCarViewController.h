#pragma once

#include <memory>

#include "app/Class/Buy/MMCarViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The cart, made with its plain initialiser; the opener sets viewModel->serviceId (the game server
// whose cart items show) and shows it. The cart itself belongs to the checkout issue.
class MMCarViewController : public MMPlaceholderViewController {
public:
    MMCarViewController()
        : MMPlaceholderViewController("购物车")
    {
    }

    const std::shared_ptr<MMCarViewModel> viewModel = std::make_shared<MMCarViewModel>();
};
