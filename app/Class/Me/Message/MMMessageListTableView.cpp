/*
 * Runs the message list's table. awakeFromNib makes the table its own data source and delegate,
 * sets self-sizing rows and registers the card interface, then reloads whenever `data` changes.
 * Each row dequeues a card, gives it its message and forwards link taps to selectSingal.
 */
#include "app/Class/Me/Message/MMMessageListTableView.h"

#include "app/Class/Me/Message/MMMessageListTableViewCell.h"
#include "app/Expand/MMColors.h"

MMMessageListTableView::MMMessageListTableView(const CGRect& frame)
    : UITableView(frame, UITableViewStyle::Plain)
{
}

void MMMessageListTableView::awakeFromNib()
{
    UITableView::awakeFromNib();
    // The owning shared pointer is needed both to set the data source and delegate and for a weak
    // subscription that ends with the table.
    auto self = std::static_pointer_cast<MMMessageListTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(kBackgroundGrayColor());
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    setEstimatedRowHeight(44);
    // Automatic height with an estimate of 44 lets each card grow with its text.
    setRowHeight(UITableViewAutomaticDimension);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    setAllowsSelection(false);
    registerNibForCellReuseIdentifier(MMMessageListTableViewCell::interfaceName, MMMessageListTableViewCell::interfaceName);
    bag_.insert(data.subscribeWeak(self, [](MMMessageListTableView& table, const JSON&) { table.reloadData(); }));
}

int MMMessageListTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    const JSON& rows = data.value();
    // Anything but an array, such as the initial null, gives an empty list.
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

std::shared_ptr<UITableViewCell> MMMessageListTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMessageListTableViewCell>(
        tableView.dequeueReusableCell(MMMessageListTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    cell->model = data.value()[indexPath.row];
    cell->configure();
    // The callback holds the table weakly, so a cell the table keeps cannot keep the table alive;
    // a tap after the table is gone does nothing.
    std::weak_ptr<MMMessageListTableView> weakSelf = std::static_pointer_cast<MMMessageListTableView>(sharedView());
    cell->clickCallBack = [weakSelf](const JSON& message) {
        if (auto table = weakSelf.lock())
            table->selectSingal.onNext(message);
    };
    return cell;
}
