/*
 * Serves the summary list from the JSON in data. The row count is the array's length, or zero when
 * data is not an array. Each row dequeues the registered MMSummaryViewCell and passes it its
 * element, and every row is rowHeight high.
 */
#include "app/Class/Alert/MoneyList/MMSummaryView.h"

#include "app/Class/Alert/MoneyList/MMSummaryViewCell.h"
#include "app/Expand/TableHelpers.h"

MMSummaryView::MMSummaryView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMSummaryView::didCreate()
{
    UITableView::didCreate();
    // The table acts as its own data source and delegate.
    serveTableItself(std::static_pointer_cast<MMSummaryView>(sharedView()));
    setBounces(false);
    setBackgroundColor(UIColor::white());
    // The cell is dequeued by its interface name, so that interface must be registered before the
    // first row is asked for.
    registerNibForCellReuseIdentifier(MMSummaryViewCell::interfaceName, MMSummaryViewCell::interfaceName);
}

int MMSummaryView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

std::shared_ptr<UITableViewCell> MMSummaryView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMSummaryViewCell>(
        tableView.dequeueReusableCell(MMSummaryViewCell::interfaceName, indexPath));
    // If the dequeued cell is not an MMSummaryViewCell, the cast yields null and that null is
    // returned without being filled.
    if (cell)
        cell->applyRow(data[indexPath.row]);
    return cell;
}

CGFloat MMSummaryView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return rowHeight;
}
