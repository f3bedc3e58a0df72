/*
 * Drives the order centre from its two bar buttons. The title button opens a menu of the other
 * kinds, and the search button opens the order search. A chosen title ends in switchOrderKind,
 * which retitles the bar and calls the screen's show method for that kind. A finished search is
 * stored in the model's fields and kept. applySearch then shows the searched kind, whose list gets
 * the criteria through handFilter during the show and is reloaded. The screen is held weakly, and
 * each step returns early while it is gone; a kind switch waits instead.
 */
#include "app/Class/Me/Order/MMMyOrderViewModel.h"

#include <algorithm>

#include "app/Class/Me/Order/MMMyOrderViewController.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMBuyOrderTitleWindow.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"
#include "app/Class/Me/Order/OrderList/OrderListViewModel.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIView.h"

namespace {

// The search's names of the kinds, by kind number.
const char* const searchKindNames[] = { "寄售/担保/账号订单", "话费订单", "点卡订单" };

JSON searchKind(int kind)
{
    // The kind must be 0, 1 or 2, the array's bounds; for example, 1 gives {"id": "1", "name":
    // "话费订单"}.
    return JSON::object({ { "id", std::to_string(kind) }, { "name", searchKindNames[kind] } });
}

} // namespace

void MMMyOrderViewModel::bindButtons()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const std::weak_ptr<MMMyOrderViewModel> weakSelf = weak_from_this();
    // The subscriptions hold the model weakly and live in bag_, so they end with the model. A
    // button still null at this point is never bound.
    if (screen->titleButton)
        bag_.insert(screen->titleButton->tap().subscribeWeak(weakSelf,
            [](MMMyOrderViewModel& model, const rx::Unit&) { model.showKindMenu(); }));
    if (screen->searchButton)
        bag_.insert(screen->searchButton->tap().subscribeWeak(weakSelf,
            [](MMMyOrderViewModel& model, const rx::Unit&) { model.openSearch(); }));
}

void MMMyOrderViewModel::showKindMenu()
{
    auto screen = vc.lock();
    const std::string current = screen && screen->titleButton ? screen->titleButton->titleLabel()->text() : std::string();
    std::vector<std::string> offered = titles;
    const auto found = std::find(offered.begin(), offered.end(), current);
    // The current title is left out of the menu, or the first title if the bar shows none of them.
    // On "话费订单" the menu offers 购买的订单 and 点卡订单.
    offered.erase(found == offered.end() ? offered.begin() : found);
    auto window = MMBuyOrderTitleWindow::show(offered);
    // The callback holds the model strongly for as long as the window keeps it.
    window->sCallBack = [self = shared_from_this()](const std::string& title) { self->switchOrderKind(title); };
    window->runloop.run();
}

void MMMyOrderViewModel::switchOrderKind(const std::string& title)
{
    auto screen = vc.lock();
    if (!screen) {
        // Only the latest title asked for is kept; the screen's viewDidLoad takes it.
        pendingKind_ = title;
        return;
    }
    if (screen->titleButton) {
        screen->titleButton->setTitle(title, UIControlState::Normal);
        screen->layoutTitleButton();
    }
    const auto found = std::find(titles.begin(), titles.end(), title);
    // An unknown title falls to index 0. For example, "x" shows the bought-goods list while the
    // bar reads "x".
    switch (found == titles.end() ? 0 : found - titles.begin()) {
    case 1:
        screen->showMobileOrders();
        break;
    case 2:
        screen->showCardOrders();
        break;
    default:
        screen->showBuyOrders();
        break;
    }
}

std::optional<std::string> MMMyOrderViewModel::takePendingKind()
{
    // Clears the stored switch, so it runs once.
    return std::exchange(pendingKind_, std::nullopt);
}

void MMMyOrderViewModel::openSearch()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto search = std::make_shared<MMOrderSearchViewController>();
    // The search opens with the last search's criteria, which are empty or null before the first
    // search.
    search->gameArea = gameArea;
    search->gameService = gameService;
    search->gameName = gameName;
    search->gameType = gameType;
    search->startTime = start;
    search->endTime = end;
    search->searchText = commodityNo;
    // After a search the search keeps its kind; before one it starts with the kind on show.
    int shownKind = 0;
    if (screen->isShowing(screen->mobile))
        shownKind = 1;
    else if (screen->isShowing(screen->card))
        shownKind = 2;
    // isType numbers the kinds differently from the titles: phone (1) becomes 2, card (2) becomes
    // 1, and bought goods stays 0.
    search->isType = shownKind == 1 ? 2 : shownKind == 2 ? 1 : 0;
    search->orderType = orderType.isNull() ? searchKind(shownKind) : orderType;
    const std::weak_ptr<MMMyOrderViewModel> weakSelf = weak_from_this();
    search->callBack = [weakSelf](const std::string& keyword, const JSON& game, const JSON& type, const JSON& area,
                           const JSON& server, const std::string& startTime, const std::string& endTime,
                           const JSON& kind, int history) {
        // The search can finish after the centre is gone; the reply is then dropped.
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->commodityNo = keyword;
        self->gameName = game;
        self->gameType = type;
        self->gameArea = area;
        self->gameService = server;
        self->start = startTime;
        self->end = endTime;
        self->orderType = kind;
        // Every criterion is stored before applySearch, because handFilter reads them while the
        // list is shown.
        self->isH = history;
        self->applySearch();
    };
    screen->show(search, nullptr);
}

int MMMyOrderViewModel::searchedKind() const
{
    return static_cast<int>(orderType["id"].intValue());
}

void MMMyOrderViewModel::applySearch()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // An id outside 0 to 2 shows nothing and changes no list.
    const int kind = searchedKind();
    std::shared_ptr<OrderListViewController> list;
    switch (kind) {
    case 0:
        screen->showBuyOrders();
        list = screen->buy;
        break;
    case 1:
        screen->showMobileOrders();
        list = screen->mobile;
        break;
    case 2:
        screen->showCardOrders();
        list = screen->card;
        break;
    default:
        return;
    }
    // The show call above has just handed this list the filter, since orderType now names this
    // kind; the reload fetches with it.
    if (list)
        list->viewModel->reloadForFilter();
    // The bar's title follows the kind. This shows the same kind again, which only repeats the
    // hiding and the filter handoff, without a reload.
    switchOrderKind(titles[static_cast<std::size_t>(kind)]);
}

void MMMyOrderViewModel::handFilter(int kind, OrderListViewModel& list) const
{
    OrderFilter& filter = list.filter;
    filter.startTime = start;
    filter.endTime = end;
    filter.commodityNo = commodityNo;
    filter.isH = isH;
    // Every kind takes the dates, keyword and history flag. Phone orders (1) stop there, card
    // orders (2) also take game, area and server, and only bought goods (0) take the game type as
    // well.
    if (kind == 1)
        return;
    filter.gameName = gameName;
    filter.gameArea = gameArea;
    filter.gameService = gameService;
    if (kind == 0)
        filter.gameType = gameType;
}
