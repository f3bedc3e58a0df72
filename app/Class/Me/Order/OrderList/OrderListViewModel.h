#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/Order/OrderActions/OrderActionDispatcher.h"
#include "app/Class/Me/Order/OrderActions/OrderActionHost.h"
#include "app/Class/Me/Order/OrderList/OrderFilter.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class OrderListTableView;
class OrderListViewController;
struct OrderListKind;

// The model of an order list page: it follows the tab chosen in the menu or by a swipe (which
// always agree), loads a tab the first time it is shown, opens a tapped row's screen, runs the
// row buttons through the kind's rules and keeps every tab's copy of an order in line after an
// action. It holds the order centre's filter, which every table reads at each request.
class OrderListViewModel : public OrderActionHost, public std::enable_shared_from_this<OrderListViewModel> {
public:
    explicit OrderListViewModel(const OrderListKind& kind);

    const OrderListKind& kind;
    std::weak_ptr<OrderListViewController> vc;
    // The tab to show first; openers set it before the page's view loads.
    rx::Variable<int> index { 0 };
    // The tab on show.
    int showIndex = 0;

    // The order centre's filter, written by the centre, read by every request.
    OrderFilter filter;

    // Wires the page (`vc` with its menu and pager must exist); the tab of `index` loads at once.
    virtual void setup();
    // A tab chosen from code or by a swipe: the menu follows, the tab loads if it has not.
    void showTab(int tab);
    // A tab chosen in the menu: the pager moves there, the tab loads if it has not.
    void scrollToTab(int tab);
    // Opens the screen of a tapped row.
    void openOrder(const JSON& row);
    // A row's button.
    void handleOrderAction(int rowIndex, int code, const JSON& row);
    // Sets the flag to false on the order's row in the tab on show at once, then in every other
    // tab that holds the order. Rows are found by their order number, never by an index that a
    // reload may have made stale.
    void clearRowFlag(const JSON& row, const std::string& key);
    // A new filter: every tab loads again when it is next shown, the tab on show at once.
    void reloadForFilter();

    std::shared_ptr<OrderListTableView> table(int tab) const;

    std::shared_ptr<UIViewController> orderActionScreen() const override;
    void orderActionDidClearFlag(const JSON& order, const std::string& flag) override;

private:
    void loadIfNeeded(int tab) const;
    void swipeDidEnd(int page);
    bool isTab(int tab) const;

    std::unique_ptr<OrderActionDispatcher> actions_;
    rx::DisposeBag bag_;
};
