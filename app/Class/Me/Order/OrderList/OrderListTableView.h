#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Class/Me/Order/OrderList/OrderFilter.h"
#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

class DispatchSourceTimer;
class Error;
class MMNoDataView;
struct OrderListKind;

// The orders of one status tab of an order list, page by page: pulling down loads page 1 again,
// pulling up the next page, ten orders a page, under the filter its page supplies at each request.
// It loads nothing by itself: its page starts the first load by beginning its refresh header. One
// order is a section of one row of the kind's row cell.
//
// Page 1 replaces the rows; a later page is appended and the footer says when there is no more. A
// failure the server answers with status 1 on page 1 empties the list under "暂无订单信息", any
// other refusal of page 1 under "下拉重试"; a failed later page keeps the rows and is asked for
// again by the next pull-up; a failure without a server reply changes nothing. Only those
// refusals show the empty view (an empty list that loaded shows none); rows that arrive hide it.
// Replies to a request made before a newer page-1 load are dropped.
//
// From its creation, a table of a kind whose orders can have chat messages asks every 4 seconds
// which of its guarantee-trade orders have unread ones and marks those rows, whether its tab or
// page is on show or not; a tab whose orders get no messages stops at its first tick for good.
class OrderListTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr double messagePollInterval = 4;

    OrderListTableView(const OrderListKind& kind, const CGRect& frame = CGRectZero);

    const OrderListKind& kind;
    // The filter of each request, read as it is sent; none (or none returned) sends no filter.
    std::function<std::optional<OrderFilter>()> sendParams;
    // The tab's status, sent as "status".
    std::string status;
    // The rows (an array once a first page has loaded), or null.
    JSON data = JSON::null();
    // Loaded (or its load started) since it was last marked unloaded; written by the page.
    bool isload = false;
    // A row was tapped.
    std::function<void(const JSON& row)> callBack;
    // A row's button was tapped: (the row's index, the button's code, the row).
    std::function<void(int rowIndex, int code, const JSON& row)> clickCallBack;
    std::shared_ptr<MMNoDataView> nodata;
    // The order numbers with unread messages as the last poll reported them, each after a ",".
    std::string messNumber;

    // The page asked for by the latest request.
    int page() const { return pages_.page(); }
    // Loads page 1 as a pull does; while a load already runs, a new page-1 request replaces it.
    void beginReload();
    // Sets the flag to false on this table's row of the order and shows it; false when the table
    // does not hold the order.
    bool clearFlag(const JSON& order, const std::string& flag);

    bool isPollingMessages() const { return timer_ != nullptr; }
    // A tick of the polling: a tab whose orders get no messages stops it; else asks which
    // guarantee-trade rows have unread messages (nothing without such rows).
    void loadMessageCounts();
    void messageCountsDidLoad(const JSON& data);
    // Whether the row's order number lies in the list of those with unread messages (a row
    // without a number never does).
    bool hasUnreadMessages(const JSON& row) const;

    void didCreate() override;
    ~OrderListTableView() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void setupRefresh();
    // Polls at once, then every 4 seconds, for as long as the table exists.
    void startMessagePolling();
    bool tabPollsMessages() const;
    void loadPage(PagedListLoader::Ticket ticket);
    void pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply);
    void pageLoadDidFail(PagedListLoader::Ticket ticket, const Error& error);
    void showNoData(const std::string& title);
    void rowButtonTapped(int section, int code, const JSON& row) const;

    PagedListLoader pages_;
    std::shared_ptr<DispatchSourceTimer> timer_;
};
