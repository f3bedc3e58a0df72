/*
 * Acts as its own data source and delegate, building rows from two JSON arrays. canbuydata is
 * observable, and each new value reloads the list; notbuydata is plain and shows at the next
 * reload. Cell creation picks the row class by whether the entry has a "proportion", marks the
 * selection from selectIndex, and gives each cell a callback that routes count changes to
 * rowDidChange with the row's section. Both the selection and row changes are matched by
 * "commodityNo", not by row position.
 */
#include "app/Class/Buy/Car/View/MMCarTableView.h"

#include <algorithm>

#include "app/Class/Buy/Car/Controller/CartContents.h"
#include "app/Class/Buy/Car/View/MMCarNBuyTableViewCell.h"
#include "app/Class/Buy/Car/View/MMCarSectionHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/UILabel.h"

namespace {

// Section indices used by every data-source and delegate method below.
constexpr int buyableSection = 0;
constexpr int unbuyableSection = 1;
// A plain table shows no gap above the buyable rows beyond this.
constexpr CGFloat buyableHeaderHeight = 0.1;

} // namespace

MMCarTableView::MMCarTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMCarTableView::didCreate()
{
    UITableView::didCreate();
    const auto self = std::static_pointer_cast<MMCarTableView>(sharedView());
    serveTableItself(self);
    setBounces(false);
    setRowHeight(rowHeight);
    setSectionFooterHeight(0);
    setShowsVerticalScrollIndicator(false);
    setBackgroundColor(kBackgroundGrayColor());
    registerNibForCellReuseIdentifier(MMCarTableViewCell::interfaceName, MMCarTableViewCell::interfaceName);
    registerNibForCellReuseIdentifier(MMCarNBuyTableViewCell::interfaceName, MMCarNBuyTableViewCell::interfaceName);
    registerClassForHeaderFooterViewReuseIdentifier<MMCarSectionHeaderView>(MMCarSectionHeaderView::reuseId);
    // skip(1) passes over the value held at subscription, so only later canbuydata values reload
    // the list; bag_ holds the subscription for the table's lifetime.
    bag_.insert(canbuydata.skip(1).subscribeWeak(self, [](MMCarTableView& table, const JSON&) { table.reloadData(); }));
}

JSON MMCarTableView::entriesOf(int section) const
{
    // Any section other than 0 reads notbuydata.
    return section == buyableSection ? canbuydata.value() : notbuydata;
}

void MMCarTableView::rowDidChange(int section, const JSON& entry)
{
    const std::string number = entry["commodityNo"].stringValue();
    const JSON entries = entriesOf(section);
    // A report for a number the list no longer holds is dropped, for example when the list was
    // replaced while the change was pending.
    if (!entryWithNumber(entries, number).exists())
        return;
    const JSON changed = withCountFigures(entries, number, entry);
    // Setting canbuydata reloads through the subscription; notbuydata has no such hook, so section
    // 1 reloads by hand.
    if (section == buyableSection) {
        canbuydata.setValue(changed);
        return;
    }
    notbuydata = changed;
    reloadData();
}

int MMCarTableView::numberOfSectionsInTableView(UITableView&)
{
    // The unbuyable section exists only while notbuydata has entries.
    return entryCount(notbuydata) > 0 ? 2 : 1;
}

int MMCarTableView::tableViewNumberOfRowsInSection(UITableView&, int section)
{
    return static_cast<int>(entryCount(entriesOf(section)));
}

std::shared_ptr<UITableViewCell> MMCarTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    const JSON entry = entriesOf(indexPath.section)[indexPath.row];
    // A non-empty "proportion" picks the scale row; a missing or empty one picks the title-only
    // row.
    const bool withScale = !entry["proportion"].stringValue().empty();
    const char* identifier = withScale ? MMCarTableViewCell::interfaceName : MMCarNBuyTableViewCell::interfaceName;
    auto dequeued = tableView.dequeueReusableCell(identifier, indexPath);
    auto cell = std::dynamic_pointer_cast<CartRowCell>(dequeued);
    // A dequeued cell that is not a CartRowCell is returned unconfigured.
    if (!cell)
        return dequeued;
    const bool unbuyable = indexPath.section == unbuyableSection;
    const auto& selection = selectIndex.value();
    // Unbuyable rows never show as selected, even when their number is in selectIndex.
    const bool selected = !unbuyable
        && std::find(selection.begin(), selection.end(), entry["commodityNo"].stringValue()) != selection.end();
    // serviceId, the selection state and model are all in place before configure runs.
    cell->serviceId = serviceId;
    cell->setSelectState(unbuyable, selected);
    cell->model = entry;
    cell->configure();
    const std::weak_ptr<MMCarTableView> weakSelf = std::static_pointer_cast<MMCarTableView>(sharedView());
    const int section = indexPath.section;
    // Only the section is captured; rowDidChange finds the entry by its number, so a reused cell
    // cannot update the wrong row.
    cell->callBack = [weakSelf, section](const JSON& changed) {
        if (auto self = weakSelf.lock())
            self->rowDidChange(section, changed);
    };
    if (auto status = cell->statusLabel.lock())
        status->setHidden(unbuyable);
    return cell;
}

CGFloat MMCarTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return rowHeight;
}

CGFloat MMCarTableView::tableViewHeightForHeaderInSection(UITableView&, int section)
{
    // 25 points for the unbuyable header and 0.1 for the buyable section, which has no header
    // view.
    return section == unbuyableSection ? MMCarSectionHeaderView::height : buyableHeaderHeight;
}

std::shared_ptr<UIView> MMCarTableView::tableViewViewForHeaderInSection(UITableView& tableView, int section)
{
    if (section != unbuyableSection)
        return nullptr;
    auto header = std::dynamic_pointer_cast<MMCarSectionHeaderView>(
        tableView.dequeueReusableHeaderFooterView(MMCarSectionHeaderView::reuseId));
    // A failed dequeue or cast returns null, so the section shows no header view.
    if (header)
        header->callBack = clearCallBack;
    return header;
}

void MMCarTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section != buyableSection)
        return;
    const JSON entry = canbuydata.value()[indexPath.row];
    // A row past the end of the list reads a missing entry and is ignored, as are entries that
    // isSelectableEntry rejects.
    if (!entry.exists() || !isSelectableEntry(entry))
        return;
    const std::string number = entry["commodityNo"].stringValue();
    auto selection = selectIndex.value();
    // Toggles the number while keeping the order chosen: from ["A","B"], a tap on A gives ["B"],
    // and a second tap gives ["B","A"].
    if (auto found = std::find(selection.begin(), selection.end(), number); found != selection.end())
        selection.erase(found);
    else
        selection.push_back(number);
    selectIndex.setValue(selection);
    // The reload redraws the selection marks; a change to selectIndex does not reload the list by
    // itself.
    reloadData();
}
