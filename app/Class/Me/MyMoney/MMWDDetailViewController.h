#pragma once

#include <memory>

#include "app/Class/Me/MyMoney/MMWDDetailViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The withdrawal detail screen, made with its plain initialiser; the opener gives the trade number
// to viewModel->tradeNo before showing it. The detail itself belongs to the wallet issue.
class MMWDDetailViewController : public MMPlaceholderViewController {
public:
    MMWDDetailViewController()
        : MMPlaceholderViewController("提现详情")
    {
    }

    const std::shared_ptr<MMWDDetailViewModel> viewModel = std::make_shared<MMWDDetailViewModel>();
};
