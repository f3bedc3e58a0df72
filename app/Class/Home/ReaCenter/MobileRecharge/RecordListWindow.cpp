/*
 * Runs the history list. makeTableView wires the table to this window, and each cell shows a row's
 * "phoneNo" and gets a delete callback. removeRow drops the row from model, reports, resizes,
 * reloads, and hides the window once no row is left.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/RecordListWindow.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRecRecordTableViewCell.h"
#include "platform/ui/UILabel.h"

RecordListWindow::RecordListWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

CGFloat RecordListWindow::rowsHeight(const JSON& rows)
{
    // Example: an array of 3 rows gives 3 × the cell's rowHeight; null gives 0.
    return static_cast<CGFloat>(rows.isArray() ? rows.count() : 0) * MMMobileRecRecordTableViewCell::rowHeight;
}

void RecordListWindow::makeTableView()
{
    tableView = UITableView::create(CGRectZero, UITableViewStyle::Plain);
    auto self = std::static_pointer_cast<RecordListWindow>(sharedView());
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    tableView->setBounces(false);
    tableView->registerClassForCellReuseIdentifier<MMMobileRecRecordTableViewCell>(
        MMMobileRecRecordTableViewCell::reuseIdentifier);
    tableView->setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    addSubview(tableView);
}

int RecordListWindow::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return model.isArray() ? static_cast<int>(model.count()) : 0;
}

CGFloat RecordListWindow::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return MMMobileRecRecordTableViewCell::rowHeight;
}

std::shared_ptr<UITableViewCell> RecordListWindow::tableViewCellForRowAtIndexPath(UITableView& table,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMobileRecRecordTableViewCell>(
        table.dequeueReusableCell(MMMobileRecRecordTableViewCell::reuseIdentifier, indexPath));
    if (!cell)
        return nullptr;
    cell->label->setText(model[indexPath.row]["phoneNo"].stringValue());
    // Weak because the table owns the cell and the window owns the table; a strong capture would
    // keep the window alive through its own cell.
    std::weak_ptr<RecordListWindow> weakSelf = std::static_pointer_cast<RecordListWindow>(sharedView());
    // The index path is the one from filling time; removeRow reloads the table, which refills
    // every callback with the current indexes.
    cell->deleteCallBack = [weakSelf, indexPath] {
        if (auto self = weakSelf.lock())
            self->removeRow(indexPath);
    };
    return cell;
}

void RecordListWindow::removeRow(const IndexPath& indexPath)
{
    // A stale or out-of-range index, or a non-array model, changes nothing.
    if (!model.isArray() || indexPath.row < 0 || indexPath.row >= static_cast<int>(model.count()))
        return;
    JSON rows = model;
    rows.removeAt(static_cast<std::size_t>(indexPath.row));
    model = rows;
    if (deleteCallBack)
        deleteCallBack(model);
    // The subclass resizes before the reload and before a possible hide.
    sizeToRows();
    if (tableView)
        tableView->reloadData();
    if (model.count() == 0) {
        setHidden(true);
        didHideAfterLastDeletion();
    }
}
