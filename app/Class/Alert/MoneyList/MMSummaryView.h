#pragma once

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The list of the fund summary window: one 45-point row per element of `data`, white, without
// separators, bouncing or selection action. Made in code with UIView::make<MMSummaryView>(frame,
// style); it is its own data source and delegate.
class MMSummaryView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 45;

    explicit MMSummaryView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Plain);

    // The rows: an array of {typeName, moneyOperateStr, sumMoney}; null until set.
    JSON data = JSON::null();

    void didCreate() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};
