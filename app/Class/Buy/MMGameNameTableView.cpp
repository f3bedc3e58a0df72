#include "app/Class/Buy/MMGameNameTableView.h"

#include "app/Class/Buy/GameRowTracking.h"
#include "app/Class/Buy/KSMMHomeAddGameTableViewCell.h"
#include "app/Class/Buy/MMBuyGameHeaderView.h"
#include "app/Class/Buy/MMBuyHotTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr int hotSection = 0;
constexpr int hotGamesPerRow = 4;
constexpr CGFloat hotIconRowHeight = 105;
constexpr CGFloat hotRowPadding = 20;

} // namespace

MMGameNameTableView::MMGameNameTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMGameNameTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMGameNameTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBounces(false);
    setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    setBackgroundColor(kBackgroundGrayColor());
    setSectionIndexColor(kTextDarkColor());
    setSectionIndexBackgroundColor(UIColor::clear());
    registerNibForCellReuseIdentifier(MMBuyHotTableViewCell::interfaceName, MMBuyHotTableViewCell::interfaceName);
    registerClassForHeaderFooterViewReuseIdentifier<MMBuyGameHeaderView>(MMBuyGameHeaderView::reuseId);
    registerNibForCellReuseIdentifier(KSMMHomeAddGameTableViewCell::interfaceName,
        KSMMHomeAddGameTableViewCell::interfaceName);
    const auto reload = [](MMGameNameTableView& table, const JSON&) { table.reloadData(); };
    auto& bag = rx::appSubscriptionBag();
    bag.insert(datas.skip(1).subscribeWeak(self, reload));
    bag.insert(hots.skip(1).subscribeWeak(self, reload));
}

CGFloat MMGameNameTableView::hotRowHeight() const
{
    const JSON& games = hots.value();
    if (games.isNull() || !games.exists())
        return 0;
    const int count = static_cast<int>(games.count());
    return static_cast<CGFloat>((count + hotGamesPerRow - 1) / hotGamesPerRow) * hotIconRowHeight + hotRowPadding;
}

JSON MMGameNameTableView::gamesOfSection(int section) const
{
    if (section < 1 || section > static_cast<int>(indexs.size()))
        return JSON::null();
    return datas.value()[indexs[static_cast<std::size_t>(section - 1)]];
}

int MMGameNameTableView::numberOfSectionsInTableView(UITableView&) { return static_cast<int>(indexs.size()) + 1; }

int MMGameNameTableView::tableViewNumberOfRowsInSection(UITableView&, int section)
{
    if (section == hotSection)
        return 1;
    const JSON games = gamesOfSection(section);
    return games.isArray() ? static_cast<int>(games.count()) : 0;
}

std::shared_ptr<UITableViewCell> MMGameNameTableView::hotRowCell(UITableView& tableView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMBuyHotTableViewCell>(
        tableView.dequeueReusableCell(MMBuyHotTableViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    cell->model = hots.value();
    if (auto grid = cell->collectionView.lock())
        grid->reloadData();
    std::weak_ptr<MMGameNameTableView> weakSelf = std::static_pointer_cast<MMGameNameTableView>(sharedView());
    cell->callBack = [weakSelf](const JSON& game) {
        if (auto self = weakSelf.lock())
            self->clickCallBack.onNext(game);
    };
    return cell;
}

std::shared_ptr<UITableViewCell> MMGameNameTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    if (indexPath.section == hotSection)
        return hotRowCell(tableView, indexPath);
    auto cell = std::dynamic_pointer_cast<KSMMHomeAddGameTableViewCell>(
        tableView.dequeueReusableCell(KSMMHomeAddGameTableViewCell::interfaceName, indexPath));
    if (auto label = cell ? cell->titleLabel.lock() : nullptr)
        KSMMHomeAddGameTableViewCell::showName(*label, gamesOfSection(indexPath.section)[indexPath.row]);
    return cell;
}

std::vector<std::string> MMGameNameTableView::sectionIndexTitlesForTableView(UITableView&)
{
    if (indexs.empty())
        return {};
    std::vector<std::string> titles { hotIndexTitle };
    titles.insert(titles.end(), indexs.begin(), indexs.end());
    return titles;
}

int MMGameNameTableView::tableViewSectionForSectionIndexTitle(UITableView&, const std::string&, int index)
{
    return index;
}

CGFloat MMGameNameTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    return indexPath.section == hotSection ? hotRowHeight() : gameRowHeight;
}

CGFloat MMGameNameTableView::tableViewHeightForHeaderInSection(UITableView&, int section)
{
    return section == hotSection ? noSectionViewHeight : letterHeaderHeight;
}

CGFloat MMGameNameTableView::tableViewHeightForFooterInSection(UITableView&, int) { return noSectionViewHeight; }

std::shared_ptr<UIView> MMGameNameTableView::tableViewViewForHeaderInSection(UITableView& tableView, int section)
{
    if (section == hotSection || section > static_cast<int>(indexs.size()))
        return nullptr;
    auto header = std::dynamic_pointer_cast<MMBuyGameHeaderView>(
        tableView.dequeueReusableHeaderFooterView(MMBuyGameHeaderView::reuseId));
    if (header)
        header->titleLabel->setText(indexs[static_cast<std::size_t>(section - 1)]);
    return header;
}

void MMGameNameTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section == hotSection)
        return;
    const JSON games = gamesOfSection(indexPath.section);
    if (!games.isArray() || indexPath.row < 0 || indexPath.row >= static_cast<int>(games.count()))
        return;
    const JSON game = games[indexPath.row];
    clickCallBack.onNext(game);
    trackGameRowChoice(identifier, game);
}
