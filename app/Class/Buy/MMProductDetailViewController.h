#pragma once

#include <memory>

#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Class/Buy/ProductDetailScreen.h"

class MMProductDetailFooterView;
class MMProductDetailScrollView;

// The goods detail screen "商品详情": the goods content in a vertical scroll view above the bottom
// bar (cart, points buy, add to cart, buy now), the grey banner in the bar's place when the goods
// cannot be bought, a full-screen empty state with a retry button when loading fails, and the menu
// button. Openers make it with the plain initialiser, set viewModel->commodityNo and show it; the
// record is fetched at every appearance. Data and actions belong to the view model.
class MMProductDetailViewController : public ProductDetailScreen {
public:
    static void registerInterfaces();

    MMProductDetailViewController();

    const std::shared_ptr<MMProductDetailViewModel> viewModel;
    std::shared_ptr<MMProductDetailFooterView> footerView;
    std::shared_ptr<MMProductDetailScrollView> scrollView;

    void setupUI() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    virtual void setupFooterView();
    virtual void setupScrollView();

    std::shared_ptr<UIView> bottomBar() const override;
};
