#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMReleaseHeaderMenu;
class MMReleaseScrollView;
class MMReleaseViewModel;
class UIButton;

// The seller's listings, "我发布的商品": five status tabs over a paged area of lists (全部, 上架中,
// 已上架, 已售完, 审核失败). The navigation bar carries "编辑", which puts the list shown into edit mode
// with a footer of bulk actions, and the filter button; a result bar above the tabs shows while a
// filter is in force and clears it when tapped. Made with the plain initialiser; an opener may set
// isFilter, which turns the indemnity filter on at the next appearance. Back returns past any web
// page the screen was opened from.
class MMReleaseViewController : public MMBaseViewController {
public:
    static constexpr const char* resultBarTitle = "以下为商品搜索结果，点此取消搜索";
    static constexpr CGFloat resultBarHeight = 30;

    MMReleaseViewController();

    const std::shared_ptr<MMReleaseViewModel> viewModel;
    std::shared_ptr<MMReleaseHeaderMenu> headerView;
    std::shared_ptr<MMReleaseScrollView> scrollView;
    // "编辑", "完成" while selected.
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<UIButton> searchButton;
    // The result bar, 0 high while no filter is in force.
    std::shared_ptr<UIButton> resultButton;
    bool isFilter = false;

    virtual void setupResultButton();
    virtual void setupSearchButton();
    virtual void setupRightButton();
    virtual void setupScrollView();
    virtual void setupHeaderView();

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void popBack() override;
};
