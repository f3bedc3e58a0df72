#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewController.h"

#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoScrollView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewModel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMGameRecFillInfoViewController::MMGameRecFillInfoViewController()
    : viewModel(std::make_shared<MMGameRecFillInfoViewModel>())
{
}

void MMGameRecFillInfoViewController::setupUI()
{
    scrollView = UIView::make<MMGameRecFillInfoScrollView>(CGRectZero);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMGameRecFillInfoViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("充值中心"));
    viewModel->vc = std::static_pointer_cast<MMGameRecFillInfoViewController>(sharedController());
    viewModel->bindViews();
    viewModel->loadRechargeHistory();
}
