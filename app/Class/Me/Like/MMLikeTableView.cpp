#include "app/Class/Me/Like/MMLikeTableView.h"

#include "app/Class/Me/Like/MMLikeTableViewCell.h"
#include "app/Expand/MMColors.h"

MMLikeTableView::MMLikeTableView(const CGRect& frame)
    : UITableView(frame, UITableViewStyle::Plain)
{
}

void MMLikeTableView::awakeFromNib()
{
    UITableView::awakeFromNib();
    auto self = std::static_pointer_cast<MMLikeTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(kBackgroundGrayColor());
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    setRowHeight(rowHeightValue);
    setEstimatedRowHeight(rowHeightValue);
    setSectionHeaderHeight(gapHeight);
    setEstimatedSectionHeaderHeight(gapHeight);
    setEstimatedSectionFooterHeight(0);
    registerNibForCellReuseIdentifier(MMLikeTableViewCell::interfaceName, MMLikeTableViewCell::interfaceName);
}

int MMLikeTableView::numberOfSectionsInTableView(UITableView&)
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

int MMLikeTableView::tableViewNumberOfRowsInSection(UITableView&, int) { return 1; }

CGFloat MMLikeTableView::tableViewHeightForHeaderInSection(UITableView&, int) { return gapHeight; }

std::shared_ptr<UITableViewCell> MMLikeTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMLikeTableViewCell>(
        tableView.dequeueReusableCell(MMLikeTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    cell->model = data[indexPath.section];
    cell->configure();
    return cell;
}

void MMLikeTableView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    clickCallBack.onNext(indexPath.section);
}

bool MMLikeTableView::tableViewCanEditRowAtIndexPath(UITableView&, const IndexPath&) { return true; }

std::vector<UITableViewRowAction> MMLikeTableView::tableViewEditActionsForRowAtIndexPath(UITableView&,
    const IndexPath&)
{
    std::weak_ptr<MMLikeTableView> weakSelf = std::static_pointer_cast<MMLikeTableView>(sharedView());
    UITableViewRowAction remove { UITableViewRowActionStyle::Normal, "取消收藏", kThemeBlueColor(),
        [weakSelf](UITableViewRowAction&, const IndexPath& path) {
            if (auto table = weakSelf.lock())
                table->delSingal.onNext({ table->data[path.section], path.section });
        } };
    return { remove };
}
