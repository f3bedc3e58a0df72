#pragma once

#include <memory>
#include <string>

#include "app/Class/Buy/ProductDetailModel.h"
#include "platform/rx/BehaviorRelay.h"

class MMAccountDetailViewController;

// The game-account detail's view model: fetches the record at every appearance, renders it into
// the screen (content, price, buyable or not), keeps the favourite state (the server's for a user,
// the guest favourites for a guest) and carries out the screen's actions: favourite, buy through
// the account order form, the cart and the navigation-bar menu, the guarantee notes and the image
// browser. Buying and the cart need a user; a guest whose favourites are full logs in first.
class MMAccountDetailViewModel : public ProductDetailModel {
public:
    MMAccountDetailViewModel();

    // Set by the screen when its view has loaded; held weakly.
    std::weak_ptr<MMAccountDetailViewController> vc;
    // The favourite state: 0 not a favourite, 1 or more a favourite.
    rx::BehaviorRelay<int> isLike { 0 };

    // Wires the screen's controls; once, after the screen's views exist.
    virtual void bindView();
    void bindProductInfo() override;
    // The favourite button: removes or adds on the server for a user, toggles the guest favourites
    // for a guest; it acts on `commodityNo`, also before the record has arrived.
    void toggleFavorite();
    void addFavorite();
    void deleteFavorite();
    virtual void toggleFavoriteAsGuest();
    virtual void loginThenFavorite();

protected:
    std::shared_ptr<ProductDetailScreen> detailScreen() const override;
    // Also takes the favourite state: the record's for a user, the guest favourites' for a guest.
    void recordDidLoad(const JSON& record) override;

private:
    // The row the favourite helpers act on: the screen's goods number.
    JSON favoriteRow() const;
    std::function<void()> setLike(int value);
};
