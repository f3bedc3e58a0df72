#include "app/Class/Me/Order/OrderList/OrderListViewController.h"

#include "app/Class/Buy/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Me/Me/MMMeViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderListScrollView.h"
#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Expand/AnchorNavigation.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/StatusMenuView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"

OrderListViewController::OrderListViewController(const OrderListKind& listKind)
    : kind(listKind)
    , viewModel(std::make_shared<OrderListViewModel>(listKind))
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
    viewModel->setOnScreen(true);
}

void OrderListViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    viewModel->setOnScreen(false);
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
    if (!headerView)
        return;
    view()->addSubview(headerView);
    makeConstraints(headerView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(StatusMenuView::height);
    });
    if (auto all = headerView->buttons.empty() ? nullptr : headerView->buttons.front().lock()) {
        all->setEnabled(false);
        headerView->lastButton = all;
    }
}

void OrderListViewController::setupScrollView()
{
    scrollView = UIView::make<OrderListScrollView>(kind);
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        if (headerView)
            make.top.equalTo(bottomOf(*headerView));
        else
            make.top.equalToSuperview().offset(StatusMenuView::height);
    });
}
