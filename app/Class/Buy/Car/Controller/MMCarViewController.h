#pragma once

#include <memory>

#include "app/Class/Buy/Car/Controller/MMCarViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class MMCarFooterView;
class MMCarHeaderView;
class MMCarTableView;
class MMNoDataView;
class UIButton;

// The cart "购物车": the goods the signed-in user put in the cart for one game server, to select,
// remove, clear when they can no longer be bought, and check out into the order form. Made with
// the plain initialiser; the opener sets viewModel->serviceId (the game server id) before showing
// it. The cart loads on every appearance. "编辑" switches to edit mode (the delete bar) and "完成"
// back to browse mode (the buy bar); the mode changes no data. The work is the view model's.
class MMCarViewController : public MMBaseViewController {
public:
    MMCarViewController();

    const std::shared_ptr<MMCarViewModel> viewModel;
    std::shared_ptr<MMCarHeaderView> headerView;
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<MMCarFooterView> footerDView;
    std::shared_ptr<MMCarFooterView> footerBView;
    std::shared_ptr<MMCarTableView> tableView;
    std::shared_ptr<MMNoDataView> nodata;

    void setupUI() override;
    void bindViewModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The edit button's action: browse mode ⇄ edit mode.
    virtual void buttonClick();
    virtual void setupNoDataView();
    virtual void setupTableView();
    virtual void setupFooterViews();
    virtual void setupHeaderView();
    virtual void setupRightButton();

private:
    // The navigation bar's hairline, hidden while the cart shows.
    std::weak_ptr<UIView> hairline_;
};
