/*
 * Builds the fund records screen in code and hands it to its model. setupUI adds the tab menu
 * loaded from the interface registry, the paging container placed under it, and the filter button
 * in the navigation bar. viewDidLoad gives the model a weak pointer to this controller before
 * bindView, which returns early without it. viewWillAppear starts the 全部 list only while it is
 * marked unloaded.
 */
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"

#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewModel.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListHeaderViewMenu.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationItem.h"

MMMoneyListViewController::MMMoneyListViewController()
    : viewModel(std::make_shared<MMMoneyListViewModel>())
{
}

void MMMoneyListViewController::setupUI()
{
    setupHeaderView();
    setupScrollView();
    setupRightButton();
}

void MMMoneyListViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("资金明细"));
    viewModel->vc = std::static_pointer_cast<MMMoneyListViewController>(sharedController());
    viewModel->bindView();
}

void MMMoneyListViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    if (!scrollView || scrollView->tables.empty())
        return;
    auto& all = *scrollView->tables.front();
    // Marked loaded right after the load starts, so coming back to the screen does not reload
    // until reloadLists clears the flag.
    if (!all.isload) {
        all.beginReload();
        all.isload = true;
    }
}

void MMMoneyListViewController::setupHeaderView()
{
    headerView = InterfaceRegistry::shared().load(MMMoneyListHeaderViewMenu::interfaceName).last<MMMoneyListHeaderViewMenu>();
    // With no header loaded, nothing is placed at the top.
    if (headerView)
        headerView->placeAtTop(*view());
}

void MMMoneyListViewController::setupScrollView()
{
    scrollView = UIView::make<MMMoneyListScrollView>();
    scrollView->placeUnder(*view(), headerView);
}

void MMMoneyListViewController::setupRightButton()
{
    // The bar places its custom views by their frames.
    rightButton = UIButton::create(CGRect { 0, 0, 30, 44 });
    rightButton->setImage(UIImage::named("me-filert"), UIControlState::Normal);
    rightButton->setImage(UIImage::named("me-filert"), UIControlState::Highlighted);
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}
