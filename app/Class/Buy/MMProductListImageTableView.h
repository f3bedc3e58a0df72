#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The table of the goods-list image browser: black, paged, one screen-high product per row. `data`
// (a JSON array of goods rows) drives the rows and every value reloads them; getImages gives the
// pictures of a row (JSON null while they are not known), callBack hears a tap on a row and
// detailCallBack the detail button of a row. Its own data source and delegate; built by the
// browser page's interface file.
class MMProductListImageTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit MMProductListImageTableView(const CGRect& frame = CGRectZero);

    rx::BehaviorRelay<JSON> data { JSON::null() };
    std::function<void()> callBack;
    std::function<void(const IndexPath& indexPath)> detailCallBack;
    std::function<JSON(int row)> getImages;

    void didCreate() override;
    virtual std::shared_ptr<UITableViewCell> configureCell(const IndexPath& indexPath);

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};
