#include "app/Class/Me/Order/OrderList/OrderListViewController.h"

#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Expand/AnchorNavigation.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/StatusMenuView.h"
#include "platform/ui/InterfaceRegistry.h"

OrderListViewController::OrderListViewController(const OrderListKind& listKind, std::shared_ptr<OrderListViewModel> model)
    : kind(listKind)
    , viewModel(model ? std::move(model) : std::make_shared<OrderListViewModel>(listKind))
{
}

void OrderListViewController::setupUI()
{
    setupHeaderView();
    setupScrollView();
}

void OrderListViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    if (!kind.title.empty())
        setTitle(kind.title);
    viewModel->vc = std::static_pointer_cast<OrderListViewController>(sharedController());
    viewModel->setup();
}

void OrderListViewController::viewDidAppear(bool animated)
{
    MMBaseViewController::viewDidAppear(animated);
    const int tab = viewModel->index.value();
    if (tab != 0 && isS && scrollView) {
        isS = false;
        scrollView->setContentOffset(CGPoint { tab * kScreenWidth(), 0 }, false);
    }
}

void OrderListViewController::popBack()
{
    if (!kind.backGoesToAnchor) {
        MMBaseViewController::popBack();
        return;
    }
    popToNearestAnchor(*this, isInstanceOfAny<MMMeViewController, MMSellOrderViewController, MMProductListViewController,
                                  MMProductDetailViewController, MMReleaseViewController, MMCarViewController>);
}

void OrderListViewController::setupHeaderView()
{
    headerView = InterfaceRegistry::shared().load(kind.menuInterface).last<StatusMenuView>();
    if (headerView)
        headerView->placeAtTop(*view());
}

std::shared_ptr<OrderListScrollView> OrderListViewController::makeScrollView() { return UIView::make<OrderListScrollView>(kind); }

void OrderListViewController::setupScrollView()
{
    scrollView = makeScrollView();
    scrollView->placeUnder(*view(), headerView);
}
