/*
 * Hosts the three order pages as hidden children that each fill the screen. Each page is made the
 * first time its accessor is called. The view model is made with the screen, gets its weak link
 * back in viewDidLoad and from then on decides which page shows. It also refreshes the record
 * until the first viewWillDisappear stops it. The trading page's two callbacks reach the view
 * model through the screen.
 */
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"

#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderFailViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderPayedViewController.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "platform/ui/layout/ConstraintBuilder.h"

// The view model exists from construction, so the opener can set its orderNo and isSell before the
// view loads.
MMAccountDetailCenterViewController::MMAccountDetailCenterViewController()
    : viewModel(std::make_shared<MMAccountDetailCenterViewModel>())
{
}

void MMAccountDetailCenterViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("订单详情"));
    // vc has to be set before setup, because setup locks vc and does nothing at all without it.
    viewModel->vc = std::static_pointer_cast<MMAccountDetailCenterViewController>(sharedController());
    viewModel->setup();
}

void MMAccountDetailCenterViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    // Ends the refresh for good, also when another screen only covers the centre.
    viewModel->stopRefreshTimer();
}

// Each page starts hidden and pinned to all four edges. showPageForStatus later unhides the one
// the record's status calls for.
template <class Page>
std::shared_ptr<Page> MMAccountDetailCenterViewController::makePage()
{
    auto page = std::make_shared<Page>();
    addChildViewController(page);
    auto pageView = page->view();
    view()->addSubview(pageView);
    pageView->setHidden(true);
    makeConstraints(pageView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    return page;
}

std::shared_ptr<MMAccountOrderPayedViewController> MMAccountDetailCenterViewController::payed()
{
    if (!payed_)
        payed_ = makePage<MMAccountOrderPayedViewController>();
    return payed_;
}

std::shared_ptr<MMAccountOrderTradingViewController> MMAccountDetailCenterViewController::orderTrading()
{
    if (orderTrading_)
        return orderTrading_;
    orderTrading_ = makePage<MMAccountOrderTradingViewController>();
    // The callbacks hold the screen weakly, because the screen owns the page that keeps them; a
    // strong capture would form a cycle that frees neither.
    const std::weak_ptr<MMAccountDetailCenterViewController> weakSelf =
        std::static_pointer_cast<MMAccountDetailCenterViewController>(sharedController());
    orderTrading_->callBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->viewModel->confirmBuy();
    };
    orderTrading_->getCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->viewModel->openAccountData();
    };
    return orderTrading_;
}

std::shared_ptr<MMAccountOrderFailViewController> MMAccountDetailCenterViewController::fail()
{
    if (!fail_)
        fail_ = makePage<MMAccountOrderFailViewController>();
    return fail_;
}
