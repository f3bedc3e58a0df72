#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewController.h"

#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewModel.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMGameRechargeViewController::MMGameRechargeViewController()
    : viewModel(std::make_shared<MMGameRechargeViewModel>())
{
}

void MMGameRechargeViewController::setupUI()
{
    gameView = UIView::make<MMBuyGameView>(CGRectZero);
    view()->addSubview(gameView);
    makeConstraints(gameView, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.left.equalToSuperview();
        make.width.equalTo(kScreenWidth());
    });
}

void MMGameRechargeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    viewModel->getHotGame();
    setTitle(std::string("游戏点卡"));
    viewModel->vc = std::static_pointer_cast<MMGameRechargeViewController>(sharedController());
    viewModel->bindView();
}
