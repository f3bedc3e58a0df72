#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

class MMNoDataView;

// One list of fund records of one kind (`status`, the accountType sent), page by page: pulling
// down loads page 1 again, pulling up the next page, ten records a page, within the range its
// owner supplies at each request. It loads nothing by itself: its owner starts the first load by
// beginning its refresh header. Page 1 replaces the rows (an empty page shows "暂无资金信息"); a
// failed page 1 empties the list and shows "下拉重试"; a failed later page keeps the rows and is
// asked for again by the next pull-up; replies to a request made before a newer page-1 load are
// dropped. Made in code with UIView::make<MMMoneyListTableView>(frame, UITableViewStyle::Grouped).
class MMMoneyListTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr int pageSize = 10;
    static constexpr CGFloat rowHeight = 95;

    explicit MMMoneyListTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Grouped);

    // A tapped row; set on the 提现 list only.
    std::function<void(const JSON& row)> callBack;
    // The range of each request, read as it is sent.
    std::function<std::string()> getStartTime;
    std::function<std::string()> getEndTime;
    std::function<int()> getIsHis;
    // The accountType of this list.
    std::string status;
    std::shared_ptr<MMNoDataView> nodata;
    // The rows loaded so far (an array), or null.
    JSON data = JSON::null();
    // Loaded (or its load started) since it was last marked unloaded; written by the owner.
    bool isload = false;

    // The page asked for by the latest request.
    int page() const { return pages_.page(); }
    // Loads page 1 as a pull does; while a load already runs, a new page-1 request replaces it.
    void beginReload();

    void didCreate() override;
    virtual void setupRefresh();
    virtual void loadPage(PagedListLoader::Ticket ticket);
    void applyPage(PagedListLoader::Ticket ticket, const JSON& reply);
    void showLoadFailure(PagedListLoader::Ticket ticket);

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void endRefreshing();
    void showNoData(const std::string& title);

    PagedListLoader pages_;
};
