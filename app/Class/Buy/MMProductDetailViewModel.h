#pragma once

#include <memory>
#include <string>

#include "app/Class/Buy/ProductDetailModel.h"

class MMProductAreaWindow;
class MMProductDetailViewController;

// The goods detail's view model: fetches the record at every appearance, renders it into the
// screen (content, points price, cart badge, buyable or not), and carries out the screen's actions:
// the navigation-bar menu, the cart, add to cart, buy and buy with the points currency (both the
// single-goods order form), the area window, the guarantee notes and the image browser. Cart, add
// to cart and buy need a user.
class MMProductDetailViewModel : public ProductDetailModel {
public:
    MMProductDetailViewModel();

    // Set by the screen when its view has loaded; held weakly.
    std::weak_ptr<MMProductDetailViewController> vc;
    // The open area window, kept until it closes.
    std::shared_ptr<MMProductAreaWindow> areaWindow;

    // Wires the screen's controls; once, after the screen's views exist.
    virtual void bindView();
    void bindProductInfo() override;
    // The add-to-cart button: adds at once for a user, after a login for a guest.
    void addToCartTapped();
    virtual void loginThenAddToCart();
    // The cart badge from a record or a cart reply.
    virtual void showCartCount(const JSON& data);
    // Adds one of the record's goods to the cart of its server; the badge follows the reply (also
    // the data of a refused change).
    virtual void addToCart();
    virtual void showAreaWindow();

protected:
    std::shared_ptr<ProductDetailScreen> detailScreen() const override;
};
