#include "app/Class/Buy/MMGameOptionsTableView.h"

#include "app/Class/Buy/GameRowTracking.h"
#include "app/Class/Buy/KSMMHomeAddGameTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/rx/AppSubscriptionBag.h"

MMGameOptionsTableView::MMGameOptionsTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMGameOptionsTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMGameOptionsTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBounces(false);
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    setRowHeight(rowHeight);
    setBackgroundColor(kBackgroundGrayColor());
    registerNibForCellReuseIdentifier(KSMMHomeAddGameTableViewCell::interfaceName,
        KSMMHomeAddGameTableViewCell::interfaceName);
    rx::appSubscriptionBag().insert(
        datas.skip(1).subscribeWeak(self, [](MMGameOptionsTableView& table, const JSON&) { table.reloadData(); }));
}

int MMGameOptionsTableView::rowCount() const
{
    const JSON& rows = datas.value();
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

int MMGameOptionsTableView::tableViewNumberOfRowsInSection(UITableView&, int) { return rowCount(); }

CGFloat MMGameOptionsTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

std::shared_ptr<UITableViewCell> MMGameOptionsTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<KSMMHomeAddGameTableViewCell>(
        tableView.dequeueReusableCell(KSMMHomeAddGameTableViewCell::interfaceName, indexPath));
    if (cell)
        cell->setModel(datas.value()[indexPath.row]);
    return cell;
}

void MMGameOptionsTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= rowCount())
        return;
    const JSON row = datas.value()[indexPath.row];
    clickCallBack.onNext(row);
    trackGameRowChoice(identifier, row);
}
