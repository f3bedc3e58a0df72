#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Class/Me/Order/OrderActions/OrderActionRules.h"
#include "app/Class/Me/Order/OrderList/OrderFilter.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

class UIViewController;

// What makes one order list of the family what it is: bought goods, phone recharges, game cards
// or sold goods. The page, pager, tables and rows are the same for all four; a kind names its
// tabs and statuses, its menu and row interface files, the request of a page, which tabs poll for
// unread messages, the screen a row opens, and the rules of its row buttons.
struct OrderListKind {
    struct Tab {
        // What the tab's table sends as "status".
        std::string status;
        // The title of its menu button.
        std::string title;
        // Whether its orders can have unread chat messages (the table then polls for them).
        bool pollsMessages = false;
    };

    // The page's title; empty for the bought-goods page, which the order centre titles.
    std::string title;
    std::vector<Tab> tabs;
    std::string menuInterface;
    std::string cellInterface;
    // The address of a page of a tab.
    std::function<std::string()> endpoint;
    // The parameters of page `page` of the tab of `status` under the filter (none: no filter).
    std::function<RequestParameters(const std::string& status, int page, const std::optional<OrderFilter>& filter)>
        pageParameters;
    // The screen a tapped row opens; none opens nothing.
    std::function<std::shared_ptr<UIViewController>(const JSON& row)> screenForRow;
    const OrderActionRules* actions = nullptr;
    // Whether the page's back action goes to the nearest anchor screen (else one level).
    bool backGoesToAnchor = true;
};

// The four kinds.
const OrderListKind& boughtOrderKind();
const OrderListKind& phoneOrderKind();
const OrderListKind& cardOrderKind();
const OrderListKind& soldOrderKind();

// The rows of a list page as the order pages send them: ten a page.
inline constexpr int kOrderPageSize = 10;
