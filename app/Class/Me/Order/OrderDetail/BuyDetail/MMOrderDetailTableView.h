#pragma once

#include <functional>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The goods order detail's table: sections of one row each, chosen by the record's "orderStatus":
// the status row (the trade-position row with its HTML description for status 1), the route row
// with the newest log entry (except for statuses 0 and 5, which have no route yet or any more),
// and the goods row. It reloads whenever the screen gives it a record or a route entry, and a tap
// on the route row calls `callBack`. Built in code only; it makes no requests.
class MMOrderDetailTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat routeRowHeight = 62;
    static constexpr CGFloat infoRowHeight = 284;

    explicit MMOrderDetailTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Grouped);

    // Runs when the route row is tapped.
    std::function<void()> callBack;
    // The order's record, and the newest entry of its status log.
    rx::Variable<JSON> productDetail { JSON::null() };
    rx::Variable<JSON> route { JSON::null() };

    // Whether the record's status has a route row.
    bool showsRoute() const;

    void didCreate() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    int orderStatus() const;
    bool isRouteRow(const IndexPath& indexPath) const;
    rx::DisposeBag bag_;
};
