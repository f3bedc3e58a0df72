#include "app/Class/Sell/MMSearchTableView.h"

#include "app/Class/Sell/MMSearchTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UILabel.h"

MMSearchTableView::MMSearchTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMSearchTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMSearchTableView>(sharedView());
    serveTableItself(self);
    setBackgroundColor(kBackgroundGrayColor());
    registerNibForCellReuseIdentifier(MMSearchTableViewCell::interfaceName, MMSearchTableViewCell::interfaceName);
    rx::appSubscriptionBag().insert(
        datas.subscribeWeak(self, [](MMSearchTableView& table, const JSON&) { table.reloadData(); }));
}

int MMSearchTableView::rowCount() const
{
    const JSON& rows = datas.value();
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

int MMSearchTableView::tableViewNumberOfRowsInSection(UITableView&, int) { return rowCount(); }

CGFloat MMSearchTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&) { return rowHeight; }

std::shared_ptr<UITableViewCell> MMSearchTableView::tableViewCellForRowAtIndexPath(UITableView&,
    const IndexPath& indexPath)
{
    return configureCell(indexPath);
}

std::shared_ptr<UITableViewCell> MMSearchTableView::configureCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMSearchTableViewCell>(
        dequeueReusableCell(MMSearchTableViewCell::interfaceName, indexPath));
    if (auto title = cell ? cell->titleLabel.lock() : nullptr)
        title->setText(datas.value()[indexPath.row]["name"].stringValue());
    return cell;
}

void MMSearchTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.row < 0 || indexPath.row >= rowCount() || !callBack)
        return;
    callBack(datas.value()[indexPath.row]);
}

void MMSearchTableView::scrollViewDidScroll(UIScrollView&)
{
    if (scrollCall)
        scrollCall();
}
