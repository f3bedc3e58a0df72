#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class MMProductListFilterView;
class MMProductListTableView;
class MMProductListViewModel;
class UIButton;
class UIImageView;
class UISearchBar;
class UIView;

// The goods list of one game, goods type, area and server. Callers make it with the plain
// initialiser, set the four inputs of its view model and show it. A search field stands in the
// title position, the sort and filter bar lies under the navigation bar, the table fills the rest
// with an empty-state view over it, and a floating advert box sits at the bottom left.
class MMProductListViewController : public MMBaseViewController {
public:
    MMProductListViewController();

    const std::shared_ptr<MMProductListViewModel> viewModel;
    std::shared_ptr<MMProductListFilterView> filterView;
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<UISearchBar> searchBar;
    std::shared_ptr<UIView> titleView;
    std::shared_ptr<MMProductListTableView> tableView;
    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UIImageView> flexdImageView;
    std::shared_ptr<UIView> flexdBackView;
    std::shared_ptr<UIButton> closeButton;

    static constexpr const char* searchPlaceholder = "查找商品";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupUI() override;
    void bindViewModel() override;

    // Taps on the banner and on the floating advert hand the advert held now to the jump router.
    void bigAdvClick();
    void smallAdvClick();
    void openAdvert(const std::string& key);

    virtual void setupCloseButton();
    virtual void setupFloatView();
    virtual void setupFloatImageView();
    virtual void setupBannerView();
    virtual void setupTitleView();
    virtual void setupSearchBar();
    virtual void setupTableView();
    virtual void setupFilterView();
    virtual void setupRightButton();
};
