#pragma once

#include <memory>

#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Expand/MMPlaceholderViewController.h"

// The goods detail screen, made with its plain initialiser; the opener sets viewModel->commodityNo
// before pushing it. The detail itself belongs to the product-detail issue.
class MMProductDetailViewController : public MMPlaceholderViewController {
public:
    MMProductDetailViewController()
        : MMPlaceholderViewController("商品详情")
    {
    }

    const std::shared_ptr<MMProductDetailViewModel> viewModel = std::make_shared<MMProductDetailViewModel>();
};
