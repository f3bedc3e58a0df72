#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"

class MMReleaseFooterView;
class MMReleaseTableView;
class MMReleaseViewController;
class UIButton;

// The state and the work of the seller's listings screen: the current tab, the filter that every
// list sends with its page requests, edit mode with its bulk footer, and the operations on
// listings (put on sale, take off sale, delete, modify, edit again, their orders, their detail).
//
// The menu, a swipe and the lists always agree on the tab shown: a swipe is compared with the
// current tab, not with the previous swipe, so bulk operations take the list the user sees.
class MMReleaseViewModel : public std::enable_shared_from_this<MMReleaseViewModel> {
public:
    // Operation types of /api/UserCenter/operCommoditys.
    enum OperationType { putOnSale = 1, takeOffSale = 2, deleteListing = 3 };

    std::weak_ptr<MMReleaseViewController> vc;
    // The tab shown.
    int index = 0;
    // The filter: a listing number, the game, goods type, area and server rows, the day range and
    // the indemnity switch (0 or 1). None is in force while all are empty, null or 0.
    std::string searchText;
    JSON gameName = JSON::null();
    JSON gameType = JSON::null();
    JSON gameArea = JSON::null();
    JSON gameService = JSON::null();
    std::string start;
    std::string end;
    int isIndemnity = 0;

    virtual ~MMReleaseViewModel() = default;

    // Follows the menu, the swipes, the edit button, the search button and the result bar.
    virtual void bindView();

    // --- The filter ---
    // Clears the filter (result bar tapped), hides the bar and reloads the list shown.
    virtual void clearFilter();
    // Pushes the filter screen preset with the filter in force.
    virtual void openFilter();
    // Shows the result bar while a filter is in force (it stays as it is otherwise).
    virtual void updateResultBar();
    // Marks every list to load again and reloads the one shown.
    virtual void reloadLists();
    // The filter screen's answer: stored and applied unless it equals the filter in force.
    void applyFilter(const std::string& text, const JSON& game, const JSON& type, const JSON& area,
        const JSON& server, const std::string& startDay, const std::string& endDay, bool indemnity);
    bool hasFilter() const;
    // Run first on every appearance: the opener's isFilter turns the indemnity filter on once.
    void applyOpenerFilter();

    // --- Operations on listings ---
    // The goods or game-account detail of a listing.
    virtual void openDetail(const JSON& row);
    // Reloads page 1 of the lists of tabs 0, 1 and 2.
    virtual void refreshFirstLists();
    // The web pages that edit a listing again or modify it; the list shown reloads when they end.
    virtual void reEdit(const JSON& row);
    virtual void modify(const JSON& row);
    // The orders in trade of a listing: one order opens in detail, several the sold-orders list.
    virtual void loadTradingOrders(const JSON& row);
    virtual void openSellOrders();
    virtual void openOrder(const JSON& data);
    // POST /api/UserCenter/operCommoditys for the selected listings of the list shown.
    virtual void operCommoditys(int type, const std::string& numbers);

    // --- Tabs and edit mode ---
    virtual void toggleEdit();
    // The tab shown changed to `index`: its list loads when it never has, edit mode ends.
    virtual void pageDidChange();

    // Footer actions.
    void allButtonIsSelectWithIsSel(bool isSel);
    // The select-all button of the footer under `list` (the footer of the list's own tab).
    void allButtonIsSelect(const MMReleaseTableView& list, bool isSel);
    void bottomDeleteButtonClick();
    void bottomSButtonClick();
    void bottomXButtonClick();
    void bottonAllButtonClickWithButton(UIButton& button);

    // The numbers of the selected listings of the list that allow the operation, each followed by
    // "," (the last one too); "" when none does.
    static std::string selectedNumbers(const MMReleaseTableView& list, int type);

    std::shared_ptr<MMReleaseTableView> table(int tab) const;
    std::shared_ptr<MMReleaseTableView> currentTable() const { return table(index); }
    std::shared_ptr<MMReleaseFooterView> footer(int tab) const;

private:
    void menuDidSelect(int tab);
    void swipeDidEnd(int page);
    void bulkOperation(int type, const std::string& emptyMessage);
    void openWebPage(const std::string& address, const std::string& title, const JSON& row);
    void loadIfNeeded(int tab) const;
    void setEditing(bool editing);
    void setResultBarShown(bool shown);

    rx::DisposeBag bag_;
};
