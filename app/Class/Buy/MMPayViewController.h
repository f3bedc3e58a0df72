#pragma once

#include <memory>

#include "app/Class/Buy/MMPayViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The cashier for outside payment and balance, made from its interface file. The opener sets the
// view model's model and type before showing it. The payment itself belongs to the checkout issue.
class MMPayViewController : public MMPlaceholderViewController {
public:
    static constexpr const char* interfaceName = "MMPayViewController";

    MMPayViewController()
        : MMPlaceholderViewController("收银台", std::string(interfaceName))
    {
    }
    static void registerInterface();

    std::shared_ptr<MMPayViewModel> viewModel = std::make_shared<MMPayViewModel>();
};
