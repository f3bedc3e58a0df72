/*
 * Acts as its own data source and delegate, showing each element of `data` as one section holding
 * a single cell. Row, header and footer heights are fixed, and the estimates are set to zero so
 * the table uses those heights as given. Cells come from the interface registered for
 * MMVideoTableViewCell and are filled with their row and `baseUrl`. Every new `data` value reloads
 * the whole table.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"

#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableViewCell.h"
#include "app/Expand/MMColors.h"

MMVideoTableView::MMVideoTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMVideoTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMVideoTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(kBackgroundGrayColor());
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    setEstimatedRowHeight(0);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    registerNibForCellReuseIdentifier(MMVideoTableViewCell::interfaceName, MMVideoTableViewCell::interfaceName);
    disposeBag_.insert(data.subscribeWeak(self, [](MMVideoTableView& table, const JSON&) { table.reloadData(); }));
}

int MMVideoTableView::numberOfSectionsInTableView(UITableView&)
{
    const JSON& rows = data.value();
    // A non-array value, such as the initial null, gives no sections.
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

int MMVideoTableView::tableViewNumberOfRowsInSection(UITableView&, int) { return 1; }

std::shared_ptr<UITableViewCell> MMVideoTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMVideoTableViewCell>(
        tableView.dequeueReusableCell(MMVideoTableViewCell::interfaceName, indexPath));
    // The section number picks the row, because each section holds exactly one product.
    if (cell)
        cell->showProduct(data.value()[indexPath.section], baseUrl);
    return cell;
}

CGFloat MMVideoTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return 100; }

CGFloat MMVideoTableView::tableViewHeightForHeaderInSection(UITableView&, int) { return 15; }

CGFloat MMVideoTableView::tableViewHeightForFooterInSection(UITableView& tableView, int section)
{
    // Only the last section gets a 15-point footer; others get 0.1, since a grouped table treats
    // zero as "use the default". Example: with 3 sections, section 2 gets 15 and sections 0 and 1
    // get 0.1.
    return section == numberOfSectionsInTableView(tableView) - 1 ? 15 : 0.1;
}

void MMVideoTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // As in the cell method, the section number indexes the product row.
    selectSingle.onNext(data.value()[indexPath.section]);
}
