#pragma once

#include <memory>

#include "app/Class/Buy/MMProductListActions.h"

class MMProductListPickers;
class MMProductListViewController;
class MMProductListViewModel;
class ProductImageBrowserHost;
class UIView;

// What a goods list shows besides its goods and what a row can do: the banner and floating
// adverts, the retail offers at the top, opening a product (detail, or the order form for goods
// bought without one), the retail order form, the long-press menu (similar goods, favourite, cart,
// pictures, buy) and the image browser. The goods-type and area pickers and the navigation-bar
// menu go to MMProductListPickers. Holds its view model weakly.
class MMProductListRowActions : public MMProductListActions, public std::enable_shared_from_this<MMProductListRowActions> {
public:
    static constexpr const char* firstShowKey = "IsFirestShow";
    // Installs this handler for every goods list made from now on.
    static void install();

    explicit MMProductListRowActions(const std::shared_ptr<MMProductListViewModel>& viewModel);

    void loadAdvertisements() override;
    void loadRetailTop() override;
    void openProduct(const JSON& row) override;
    void buyRetail(const JSON& row) override;
    void showProductMenu(int index) override;
    void showProductImages(int index) override;
    void showType() override;
    void showArea() override;
    void showRightMenu() override;

    void showAdvertisements(const JSON& advs);
    void handleMenuAction(int code, int index);
    void openSimilarGoods(int index);
    void toggleFavorite(int index);
    void addToCart(int index);
    void buyProduct(int index);
    void openOrderForm(const JSON& row);
    void openImageBrowser(int index);
    // The open image browser's host.
    const std::shared_ptr<ProductImageBrowserHost>& imageBrowser() const { return browser_; }

private:
    std::shared_ptr<MMProductListViewController> screen() const;
    std::shared_ptr<UIView> screenView() const;
    bool isAccountList() const;
    // The row at the index of the list in force (JSON null past its end).
    JSON rowAt(int index) const;

    std::weak_ptr<MMProductListViewModel> viewModel_;
    std::shared_ptr<MMProductListPickers> pickers_;
    std::shared_ptr<ProductImageBrowserHost> browser_;
};
