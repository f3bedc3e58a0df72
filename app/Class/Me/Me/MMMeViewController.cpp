/*
 * Builds the Me screen around one grouped table and hands its wiring to the view model. The
 * constructor makes the model, setupUI fills the view with the table, and viewDidLoad points the
 * model back at this screen before calling its setup. Each appearance hides the navigation bar
 * and, for a logged-in session, refreshes the user and the counters; disappearing shows the bar
 * again.
 */
#include "app/Class/Me/Me/MMMeViewController.h"

#include "app/Class/Me/Me/MMMeTableView.h"
#include "app/Class/Me/Me/MMMeViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/GuestFavorites.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMeViewController::MMMeViewController()
    : viewModel(std::make_shared<MMMeViewModel>())
{
}

void MMMeViewController::setupUI()
{
    tableView = UIView::make<MMMeTableView>(CGRectZero, UITableViewStyle::Grouped);
    view()->addSubview(tableView);
    makeConstraints(tableView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMMeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    navigationItem()->setTitle(std::string());
    navigationItem()->setLeftBarButtonItem(nullptr);
    // Set before setup, which returns at once when it cannot reach this screen and its table.
    viewModel->vc = std::static_pointer_cast<MMMeViewController>(sharedController());
    viewModel->setup();
    viewModel->loadAds();
    // The user row runs up to the very top of the screen, under the status bar.
    setAutomaticallyAdjustsScrollViewInsets(false);
    setExtendedLayoutIncludesOpaqueBars(false);
    tableView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::Never);
}

void MMMeViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(true, false);
    // A guest stops here, so no user, counter or favourites request is sent.
    if (!KSMMApp::shared().isLogin.value())
        return;
    KSMMApp::shared().refreshUserInfo();
    MMMeViewModel::loadCounters();
    syncGuestFavorites();
}

void MMMeViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    // The bar comes back animated, although hiding it on appearance is not.
    if (auto navigation = navigationController())
        navigation->setNavigationBarHidden(false, true);
}
