/*
 * Lays out the wallet screen: a grouped menu table filling the view, with the header loaded from
 * the interface registry as its table header. On load the view model gets a weak reference to this
 * controller, binds taps and header figures, then asks once for the phone/WeChat binding. Each
 * appearance refreshes the session's figures and the fingerprint state and hides the navigation
 * bar's hairline; leaving shows it again.
 */
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"

#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/NavigationBarHairline.h"
#include "platform/ui/InterfaceRegistry.h"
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
    // If the registry yields no header, the table has none and the view model binds only the menu
    // taps.
    if (!headerView)
        return;
    // Replaces the builder's 375-point width with the screen width, so the three bottom figures
    // split the actual width.
    headerView->setFrame(CGRect { 0, 0, kScreenWidth(), MMMyMoneyHeaderView::height });
    tableView->setTableHeaderView(headerView);
}

void MMMyMoneyViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("我的资金"));
    // The view model must have this weak reference before bindView and the loads; each of them
    // returns early or skips UI work without it.
    viewModel->vc = std::static_pointer_cast<MMMyMoneyViewController>(sharedController());
    viewModel->bindView();
    viewModel->loadBindInfo();
}

void MMMyMoneyViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    KSMMApp::shared().refreshUserInfo();
    if (auto hairline = navigationBarHairline(*this)) {
        hairline->setHidden(true);
        // Remembered weakly so viewWillDisappear unhides the same view, and does nothing if the
        // bar has dropped it.
        hiddenHairline_ = hairline;
    }
    // Asked on every appearance, so returning from the fingerprint page shows the new state in the
    // menu.
    viewModel->loadFingerprintState();
}

void MMMyMoneyViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    if (auto hairline = hiddenHairline_.lock())
        hairline->setHidden(false);
}
