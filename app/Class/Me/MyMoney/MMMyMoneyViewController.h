#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMyMoneyHeaderView;
class MMMyMoneyTableView;
class MMMyMoneyViewModel;

// The wallet "我的资金": the session's total funds, balance, points and deposit over a menu that
// leads to the top-up, the withdrawal, the fund records, the deposit and delayed-transfer alerts,
// the bank-card and Alipay account pages and the fingerprint-payment switch. Made with the plain
// initialiser, no inputs; built in code. Every appearance refreshes the session's figures and asks
// whether fingerprint payment is on; the navigation bar's hairline is hidden while it shows.
class MMMyMoneyViewController : public MMBaseViewController {
public:
    MMMyMoneyViewController();

    const std::shared_ptr<MMMyMoneyViewModel> viewModel;
    std::shared_ptr<MMMyMoneyTableView> tableView;
    std::shared_ptr<MMMyMoneyHeaderView> headerView;

    void setupUI() override;
    virtual void setupHeaderView();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    // The navigation bar's hairline this screen hid, to show it again as the screen leaves.
    std::weak_ptr<UIView> hiddenHairline_;
};
