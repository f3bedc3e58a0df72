/*
 * A table that serves as its own data source and delegate, showing one fixed-height route cell per
 * element of the JSON array in datas. didCreate wires the table and subscribes to datas so that
 * each later value reloads it. The data-source methods read datas.value() directly, and cellForRow
 * hands each cell its entry and then styles the first and last rows.
 */
#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableView.h"

#include "app/Class/Me/Order/OrderRoute/KSMMOrderRouteTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"

KSMMOrderRouteTableView::KSMMOrderRouteTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void KSMMOrderRouteTableView::didCreate()
{
    UITableView::didCreate();
    serveTableItself(std::static_pointer_cast<KSMMOrderRouteTableView>(sharedView()));
    setBackgroundColor(kBackgroundGrayColor());
    setAllowsSelection(false);
    // Nib name and reuse identifier are both the cell's interface name, matching the identifier
    // its builder sets.
    registerNibForCellReuseIdentifier(KSMMOrderRouteTableViewCell::interfaceName, KSMMOrderRouteTableViewCell::interfaceName);
    const std::weak_ptr<KSMMOrderRouteTableView> weakSelf = std::static_pointer_cast<KSMMOrderRouteTableView>(sharedView());
    // skip(1) drops the value present at subscription, so only later values reload. The capture is
    // weak because bag_ lives in this table.
    bag_.insert(datas.skip(1).subscribe([weakSelf](const JSON&) {
        if (auto self = weakSelf.lock())
            self->reloadData();
    }));
}

int KSMMOrderRouteTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    // Anything but an array, such as the initial null, gives zero rows.
    return datas.value().isArray() ? static_cast<int>(datas.value().count()) : 0;
}

std::shared_ptr<UITableViewCell> KSMMOrderRouteTableView::tableViewCellForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<KSMMOrderRouteTableViewCell>(
        dequeueReusableCell(KSMMOrderRouteTableViewCell::interfaceName, indexPath));
    // A dequeued cell of another type yields no cell.
    if (!cell)
        return nullptr;
    const int count = tableViewNumberOfRowsInSection(*this, 0);
    cell->model = datas.value()[indexPath.row];
    cell->updateContent();
    // The last row hides the line below its dot and the first row hides the line above it; a
    // single row does both. prepareForReuse shows both lines again.
    if (indexPath.row + 1 == count)
        if (auto line = cell->bottomLine.lock())
            line->setHidden(true);
    if (indexPath.row == 0)
        cell->markLatest();
    return cell;
}

CGFloat KSMMOrderRouteTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return rowHeight;
}
