#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMoneyListHeaderViewMenu;
class MMMoneyListScrollView;
class MMMoneyListViewModel;
class UIButton;

// The fund records screen "资金明细": the user's fund records in five tabs (全部, 充值, 提现, 购买,
// 出售) over a period chosen with the filter button of the navigation bar, each tab a summary
// header over a paged list. Made with the plain initialiser and pushed; it takes no inputs. Views
// are built in code.
class MMMoneyListViewController : public MMBaseViewController {
public:
    MMMoneyListViewController();

    const std::shared_ptr<MMMoneyListViewModel> viewModel;
    std::shared_ptr<MMMoneyListHeaderViewMenu> headerView;
    std::shared_ptr<MMMoneyListScrollView> scrollView;
    std::shared_ptr<UIButton> rightButton;

    void setupUI() override;
    void viewDidLoad() override;
    // Loads the 全部 list when it has not loaded since it was last marked unloaded.
    void viewWillAppear(bool animated) override;

    virtual void setupRightButton();
    virtual void setupScrollView();
    virtual void setupHeaderView();
};
