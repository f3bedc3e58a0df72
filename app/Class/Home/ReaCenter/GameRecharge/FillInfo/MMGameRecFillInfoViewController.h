#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMGameRecFillInfoScrollView;
class MMGameRecFillInfoViewModel;

// The game-card order form, titled "充值中心": the chosen game's top-up amounts, the account, the
// area and server where the amount needs them, the quantity and the total; submit creates the card
// order and hands it to the cashier. The game list sets `viewModel->gameModel` before showing it.
class MMGameRecFillInfoViewController : public MMBaseViewController {
public:
    MMGameRecFillInfoViewController();

    const std::shared_ptr<MMGameRecFillInfoViewModel> viewModel;
    std::shared_ptr<MMGameRecFillInfoScrollView> scrollView;

    void setupUI() override;
    void viewDidLoad() override;
};
