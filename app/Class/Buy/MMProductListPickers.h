#pragma once

#include <memory>

#include "app/Class/Buy/ProductRightMenu.h"
#include "platform/foundation/JSON.h"

class MMProductListViewController;
class MMProductListViewModel;

// The goods list's in-place choices: the goods-type picker and the area and server picker, which
// load their rows each time they open and on a choice change the list's inputs and reload it from
// page 1; and the navigation-bar menu (cart, back to the buy tab, the sell and Me tabs, customer
// service). Holds its view model weakly.
class MMProductListPickers : public std::enable_shared_from_this<MMProductListPickers> {
public:
    explicit MMProductListPickers(const std::shared_ptr<MMProductListViewModel>& viewModel);

    void showType();
    void showArea();
    // Opens the navigation-bar menu and waits until it closes.
    void showRightMenu();

    void loadGoodsTypes(const JSON& game);
    void showTypePicker(const JSON& rows);
    void typeDidChoose(bool done, const JSON& row);
    void loadAreaList();
    void showAreaPicker(const JSON& rows);
    void areaDidChoose(const JSON& area, const JSON& server);
    void handleRightMenu(int index);
    void openCart();
    // The menu's "我要买": one screen back.
    void backToBuying();

private:
    std::shared_ptr<MMProductListViewController> screen() const;
    ProductRightMenuActions rightMenuActions();

    std::weak_ptr<MMProductListViewModel> viewModel_;
};
