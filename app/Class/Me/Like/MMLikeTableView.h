#pragma once

#include <utility>

#include "platform/foundation/JSON.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// The favourites list, its own data source and delegate: one 145-point row per favourite of `data`,
// each in a section of its own under a 10-point gap. A tapped row emits its index on clickCallBack;
// a swipe offers "取消收藏", which emits the row and its index on delSingal. Built by the favourites
// screen's interface file.
class MMLikeTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeightValue = 145;
    static constexpr CGFloat gapHeight = 10;

    explicit MMLikeTableView(const CGRect& frame = CGRectZero);

    // The favourites shown; the owner reloads the table after setting it.
    JSON data = JSON::null();
    rx::PublishSubject<std::pair<JSON, int>> delSingal;
    rx::PublishSubject<int> clickCallBack;

    void awakeFromNib() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    std::vector<UITableViewRowAction> tableViewEditActionsForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
};
