#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"

class MMMyOrderViewController;
class OrderListViewModel;

// The model of the order centre: which kind of orders is on show (bought goods, phone recharges,
// game cards), the kind menu of the title button, and the last search, whose criteria it hands to
// the list of the searched kind.
class MMMyOrderViewModel : public std::enable_shared_from_this<MMMyOrderViewModel> {
public:
    std::weak_ptr<MMMyOrderViewController> vc;
    // The kinds by number: 0 bought goods, 1 phone recharges, 2 game cards.
    const std::vector<std::string> titles { "购买的订单", "话费订单", "点卡订单" };

    // The last search's criteria as the search returned them.
    JSON gameName = JSON::null();
    JSON gameType = JSON::null();
    JSON gameArea = JSON::null();
    JSON gameService = JSON::null();
    // The searched kind: {"id": "0", "1" or "2", "name": ...}; null before a search.
    JSON orderType = JSON::null();
    std::string start;
    std::string end;
    std::string commodityNo;
    int isH = 0;

    // A tap on the title button opens the kind menu, one on the search button the search.
    void bindButtons();
    // The kind menu; returns once it has closed.
    void showKindMenu();
    // Shows the kind of this title ("购买的订单" for an unknown one) and titles the bar with it. A
    // switch asked for before the screen's view has loaded is made when it loads.
    void switchOrderKind(const std::string& title);
    // The order search, preset with the last search or the kind on show.
    void openSearch();
    // Shows the searched kind with the search's criteria and loads it again.
    void applySearch();

    // The number of the kind a search asked for (0 without one or for an id that is no number).
    int searchedKind() const;
    // Gives a list of this kind the criteria of the last search that it reads.
    void handFilter(int kind, OrderListViewModel& list) const;
    // A kind switch asked for before the screen could show it, if any.
    std::optional<std::string> takePendingKind();

private:
    std::optional<std::string> pendingKind_;
    rx::DisposeBag bag_;
};
