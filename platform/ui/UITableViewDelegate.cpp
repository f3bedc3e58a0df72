#include "platform/ui/UITableViewDelegate.h"

#include "platform/ui/UITableView.h"

CGFloat UITableViewDelegate::tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath&)
{
    return tableView.rowHeight();
}

CGFloat UITableViewDelegate::tableViewHeightForHeaderInSection(UITableView& tableView, int)
{
    return tableView.sectionHeaderHeight();
}

CGFloat UITableViewDelegate::tableViewHeightForFooterInSection(UITableView& tableView, int)
{
    return tableView.sectionFooterHeight();
}
