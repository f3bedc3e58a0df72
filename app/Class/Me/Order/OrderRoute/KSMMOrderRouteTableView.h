#pragma once

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The order route's timeline: one 60-point row per log entry, in the order of `datas` (newest
// first), the first row marked as the latest. It reloads on every new `datas`. Built in code only;
// rows do nothing when tapped.
class KSMMOrderRouteTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 60;

    explicit KSMMOrderRouteTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Plain);

    rx::Variable<JSON> datas { JSON::null() };

    void didCreate() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    rx::DisposeBag bag_;
};
