#pragma once

#include <memory>
#include <vector>

#include "app/Class/Me/Order/MMBuyOrderViewController.h"
#include "app/Class/Me/Order/MMCardOrderViewController.h"
#include "app/Class/Me/Order/MMMobileOrderViewController.h"
#include "app/Class/Me/Order/MMMyOrderViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class UIButton;

// The order centre "我的订单": the bought-goods list, the phone-recharge list or the game-card list,
// one at a time in the same place. The title button names the kind on show and drops down a menu
// of the other two; the search button opens the order search, whose criteria the list of the
// searched kind then shows. Made with the plain initialiser; the opener sets `index` (the
// bought-goods status tab to open, 0 to 5) and may switch the kind through
// viewModel->switchOrderKind once it has shown the screen.
class MMMyOrderViewController : public MMBaseViewController {
public:
    MMMyOrderViewController();

    const std::shared_ptr<MMMyOrderViewModel> viewModel;
    std::shared_ptr<UIButton> titleButton;
    std::shared_ptr<UIButton> searchButton;
    int index = 0;
    std::shared_ptr<MMBuyOrderViewController> buy;
    std::shared_ptr<MMMobileOrderViewController> mobile;
    std::shared_ptr<MMCardOrderViewController> card;

    void setupUI() override;
    void viewDidLoad() override;

    // Shows one kind's list (the three are made the first time a kind is shown) and hands it the
    // last search's criteria when the search was of that kind; nothing is reloaded.
    void showBuyOrders();
    void showMobileOrders();
    void showCardOrders();
    // Puts the title button's arrow 5 points right of its title.
    void layoutTitleButton();
    // Whether the list exists and is the one on show.
    bool isShowing(const std::shared_ptr<OrderListViewController>& list) const;

    virtual void setupTitleView();
    virtual void setupSearchButton();

protected:
    // Only the list on show appears and disappears with the centre.
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearance() const override;

private:
    void showKind(int kind);
    template <class List>
    void makeChild(std::shared_ptr<List>& child);
    // The lists hear that they appear or disappear as the kind on show changes under a centre on
    // screen.
    void updateChildAppearance();
};
