#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"

#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UINavigationBar.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMyMoneyViewController::MMMyMoneyViewController()
    : viewModel(std::make_shared<MMMyMoneyViewModel>())
{
}

void MMMyMoneyViewController::setupUI()
{
    tableView = UIView::make<MMMyMoneyTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    setupHeaderView();
}

void MMMyMoneyViewController::setupHeaderView()
{
    headerView = InterfaceRegistry::shared().load(MMMyMoneyHeaderView::interfaceName).first<MMMyMoneyHeaderView>();
    if (!headerView)
        return;
    headerView->setFrame(CGRect { 0, 0, kScreenWidth(), MMMyMoneyHeaderView::height });
    tableView->setTableHeaderView(headerView);
}

void MMMyMoneyViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("我的资金"));
    viewModel->vc = std::static_pointer_cast<MMMyMoneyViewController>(sharedController());
    viewModel->bindView();
    viewModel->loadBindInfo();
}

void MMMyMoneyViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    KSMMApp::shared().refreshUserInfo();
    setBarHairlineHidden(true);
    viewModel->loadFingerprintState();
}

void MMMyMoneyViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    setBarHairlineHidden(false);
}

void MMMyMoneyViewController::setBarHairlineHidden(bool hidden)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    // The bar's background is its first subview, and the hairline is the background's first.
    const auto& barViews = navigation->navigationBar()->subviews();
    if (barViews.empty() || barViews.front()->subviews().empty())
        return;
    barViews.front()->subviews().front()->setHidden(hidden);
}
