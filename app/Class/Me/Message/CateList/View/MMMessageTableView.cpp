/*
 * Shows one card per message category: each entry of data is one section with a single row, and
 * the sections are separated by a 15-point header. Every change to data reloads the table. The
 * class answers its own data source and delegate calls. It reports to its model through
 * selectIndex, which carries the tapped category's row, and readMessage, which carries the section
 * whose swipe action was used.
 */
#include "app/Class/Me/Message/CateList/View/MMMessageTableView.h"

#include "app/Class/Me/Message/CateList/View/MMMessageTableViewCell.h"
#include "app/Class/Me/Message/MessageText.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr CGFloat cardGap = 15;
// A height the grouped table keeps as "none" (0 would mean its default).
constexpr CGFloat noHeight = 0.1;

} // namespace

MMMessageTableView::MMMessageTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMMessageTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMMessageTableView>(sharedView());
    serveTableItself(self);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    setBounces(false);
    setRowHeight(cardHeight);
    setBackgroundColor(kBackgroundGrayColor());
    registerNibForCellReuseIdentifier(MMMessageTableViewCell::interfaceName, MMMessageTableViewCell::interfaceName);
    // Every new data value reloads the table, including the reply that follows a mark.
    bag_.insert(data.subscribeWeak(self, [](MMMessageTableView& table, const JSON&) { table.reloadData(); }));
}

int MMMessageTableView::categoryCount() const
{
    const JSON& rows = data.value();
    // Anything other than an array, including the initial null, gives no sections.
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

int MMMessageTableView::numberOfSectionsInTableView(UITableView&) { return categoryCount(); }

int MMMessageTableView::tableViewNumberOfRowsInSection(UITableView&, int) { return 1; }

CGFloat MMMessageTableView::tableViewHeightForHeaderInSection(UITableView&, int) { return cardGap; }

CGFloat MMMessageTableView::tableViewHeightForFooterInSection(UITableView&, int) { return noHeight; }

std::shared_ptr<UITableViewCell> MMMessageTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMessageTableViewCell>(
        tableView.dequeueReusableCell(MMMessageTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    const JSON row = data.value()[indexPath.section];
    cell->msgtype = row["msgType"].stringValue();
    cell->updateIcon();
    if (auto title = cell->titleLabel.lock())
        title->setText(row["typeInfo"].stringValue());
    if (auto preview = cell->contentLabel.lock())
        preview->setText(messageDisplayText(row["firstTitle"].stringValue()));
    const auto unread = row["num"].intValue();
    // For example, num 3 shows "3" and the red dot, while num 0 leaves the number and the dot as
    // the cell already has them.
    if (unread > 0) {
        if (auto number = cell->numberLabel.lock())
            number->setText(std::to_string(unread));
        if (auto badge = cell->redView.lock())
            badge->setHidden(false);
    }
    return cell;
}

void MMMessageTableView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    // A tap on a section past the current count sends nothing.
    if (indexPath.section < categoryCount())
        selectIndex.onNext(data.value()[indexPath.section]);
}

bool MMMessageTableView::tableViewCanEditRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // Only a category with unread messages can be swiped, so "标记为已读" appears only on cards with a
    // count.
    return data.value()[indexPath.section]["num"].intValue() > 0;
}

std::vector<UITableViewRowAction> MMMessageTableView::tableViewEditActionsForRowAtIndexPath(UITableView&,
    const IndexPath&)
{
    // The action holds the table weakly, so a stored action does not keep the table alive.
    std::weak_ptr<MMMessageTableView> weakSelf = std::static_pointer_cast<MMMessageTableView>(sharedView());
    UITableViewRowAction markRead { UITableViewRowActionStyle::Normal, "标记为已读", kThemeBlueColor(),
        [weakSelf](UITableViewRowAction&, const IndexPath& path) {
            if (auto table = weakSelf.lock())
                table->readMessage.onNext(path.section);
        } };
    return { markRead };
}
