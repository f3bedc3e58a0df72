#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMBuyGameView;
class MMGameRechargeViewModel;

// The game-card page, "游戏点卡": the games for which top-up cards are sold, hot ones first, then
// by letter, with a search. In the recharge centre a chosen game opens the card order form; the
// order form pushes it on its own with `viewModel->callBack` set, and a chosen game then goes back
// through callBack and the page pops itself. The games are loaded once, when the view loads.
class MMGameRechargeViewController : public MMBaseViewController {
public:
    MMGameRechargeViewController();

    const std::shared_ptr<MMGameRechargeViewModel> viewModel;
    std::shared_ptr<MMBuyGameView> gameView;

    void setupUI() override;
    void viewDidLoad() override;
};
