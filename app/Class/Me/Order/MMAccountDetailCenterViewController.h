#pragma once

#include <memory>

#include "app/Class/Me/Order/MMAccountDetailCenterViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class MMAccountOrderFailViewController;
class MMAccountOrderPayedViewController;
class MMAccountOrderTradingViewController;

// "订单详情" of a game-account order, for its buyer or its seller: it shows nothing of the order
// itself but one of three pages by the order's status (the failed, the paid or the trading page),
// all made hidden when the screen loads and filled by the view model. Made with the plain
// initialiser; the opener sets viewModel->orderNo (and viewModel->isSell for the seller) before
// showing it. The record is refreshed every 60 seconds from the start until the screen is first
// about to disappear (covered by another screen or left); nothing starts it again.
class MMAccountDetailCenterViewController : public MMBaseViewController {
public:
    MMAccountDetailCenterViewController();

    const std::shared_ptr<MMAccountDetailCenterViewModel> viewModel;

    // The pages, each made (as a hidden child filling the screen) on first use.
    std::shared_ptr<MMAccountOrderPayedViewController> payed();
    std::shared_ptr<MMAccountOrderTradingViewController> orderTrading();
    std::shared_ptr<MMAccountOrderFailViewController> fail();

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    template <class Page>
    std::shared_ptr<Page> makePage();

    std::shared_ptr<MMAccountOrderPayedViewController> payed_;
    std::shared_ptr<MMAccountOrderTradingViewController> orderTrading_;
    std::shared_ptr<MMAccountOrderFailViewController> fail_;
};
