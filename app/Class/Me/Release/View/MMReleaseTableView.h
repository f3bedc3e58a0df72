#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "app/Class/Root/Request.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

class MMNoDataView;
class MMReleaseViewModel;

// The seller's listings of one status, page by page (/api/UserCenter/userCommotidyList), under the
// filter its view model holds at each request; one card a section. Pulling down loads page 1,
// pulling up the next page. It loads nothing by itself: its screen starts the first load.
//
// Page 1 replaces the rows ("暂无商品信息" when there are none); a failed page, the first or a later
// one, empties the list under "下拉重试" until a pull-down loads page 1 again; replies to a request
// made before a newer page-1 load are dropped.
//
// In edit mode a tap selects or deselects the row; outside it a tap opens the listing. The
// selection holds row positions: a reload outside edit mode, and a new page 1 in edit mode (its
// rows may be other listings), empty it.
class MMReleaseTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit MMReleaseTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Grouped);

    std::weak_ptr<MMReleaseViewModel> viewModel;
    // The selected row positions, in the order they were selected.
    std::vector<int> selectedIndexs;
    // The status this list asks for.
    std::string status;
    bool isEdit = false;
    // The loaded rows (an array), or null.
    JSON data = JSON::null();
    std::shared_ptr<MMNoDataView> nodata;
    // Asked to load since the filter last changed; set and read by the screen.
    bool isload = false;

    // The page asked for by the latest request.
    int page() const { return pages_.page(); }
    // Loads page 1 as a pull does; while a load already runs, a new page-1 request replaces it.
    void beginReload();
    // The request parameters of a page under the view model's filter.
    static RequestParameters pageParameters(const std::string& status, int page, const MMReleaseViewModel* filter);

    void didCreate() override;
    virtual void setupRefresh();
    virtual void loadPage(PagedListLoader::Ticket ticket);
    // One listing from its row: put on sale, take off sale or delete.
    virtual void operCommodity(int type, const JSON& row);
    // Reloads the table; outside edit mode the selection is emptied first. The footer's select-all
    // button then shows whether every loaded row is selected.
    void reloadData();
    bool isSelected(int row) const;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply);
    void pageLoadDidFail(PagedListLoader::Ticket ticket);
    void showNoData(const std::string& title);
    int rowCount() const;
    void reportSelection();

    PagedListLoader pages_;
};
