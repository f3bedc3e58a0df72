#pragma once

#include <memory>

#include "app/Class/Buy/MMAccountDetailViewModel.h"
#include "app/Class/Buy/ProductDetailScreen.h"

class MMAccountDetailContentView;
class MMAccountDetailFooterView;
class UIScrollView;

// The game-account detail screen "商品详情": the account's content in a vertical scroll view, the
// bottom bar (favourite, price, buy now) over its bottom, the grey banner in the bar's place when
// the account cannot be bought, a full-screen empty state whose tap reloads when loading fails, and
// the menu button. Openers make it with the plain initialiser, set viewModel->commodityNo and show
// it; the record is fetched at every appearance. The screen shows the favourite state; data and
// actions belong to the view model.
class MMAccountDetailViewController : public ProductDetailScreen {
public:
    static void registerInterfaces();

    MMAccountDetailViewController();

    const std::shared_ptr<MMAccountDetailViewModel> viewModel;
    std::shared_ptr<MMAccountDetailFooterView> footerView;
    std::shared_ptr<MMAccountDetailContentView> contentView;
    std::shared_ptr<UIScrollView> scrollView;

    void setupUI() override;
    void bindViewModel() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void setupFooterView();
    // Puts the favourite button's image above its title.
    virtual void layoutFavoriteButton();
    virtual void setupContentView();
    // "收藏" with "p-nolike" below 1, "已收藏" with "p-like" from 1.
    void showFavoriteState(int isLike);

    std::shared_ptr<UIView> bottomBar() const override;
};
