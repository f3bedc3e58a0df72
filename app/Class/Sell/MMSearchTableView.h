#pragma once

#include <functional>

#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"

// The result list of the game search: one 40-point row per game in `datas`, showing its "name".
// Built in code only: UIView::make<MMSearchTableView>(frame, style).
class MMSearchTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 40;

    MMSearchTableView(const CGRect& frame, UITableViewStyle style);

    std::function<void(const JSON& row)> callBack;
    std::function<void()> scrollCall;
    rx::Variable<JSON> datas { JSON::null() };

    void didCreate() override;
    virtual std::shared_ptr<UITableViewCell> configureCell(const IndexPath& indexPath);

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

private:
    int rowCount() const;
};
