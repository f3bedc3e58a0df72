#include "app/Class/Buy/GameIndexTableSource.h"

#include "app/Class/Buy/KSMMHomeAddGameTableViewCell.h"
#include "app/Class/Buy/MMBuyGameHeaderView.h"
#include "app/Class/Buy/MMBuyHotTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr int hotSection = 0;
constexpr int hotGamesPerRow = 4;
constexpr CGFloat hotIconRowHeight = 105;
constexpr CGFloat hotRowPadding = 20;

} // namespace

void GameIndexTableSource::configureGameIndexTable(UITableView& table,
    const std::shared_ptr<GameIndexTableSource>& source)
{
    table.setDataSource(source);
    table.setDelegate(source);
    table.setBounces(false);
    table.setSeparatorStyle(UITableViewCellSeparatorStyle::None);
    table.setBackgroundColor(kBackgroundGrayColor());
    table.setSectionIndexColor(kTextDarkColor());
    table.setSectionIndexBackgroundColor(UIColor::clear());
    table.registerNibForCellReuseIdentifier(MMBuyHotTableViewCell::interfaceName, MMBuyHotTableViewCell::interfaceName);
    table.registerClassForHeaderFooterViewReuseIdentifier<MMBuyGameHeaderView>(MMBuyGameHeaderView::reuseId);
    table.registerNibForCellReuseIdentifier(KSMMHomeAddGameTableViewCell::interfaceName,
        KSMMHomeAddGameTableViewCell::interfaceName);
}

CGFloat GameIndexTableSource::hotRowHeight() const
{
    const JSON& games = hotGames();
    if (games.isNull() || !games.exists())
        return 0;
    const int count = static_cast<int>(games.count());
    return static_cast<CGFloat>((count + hotGamesPerRow - 1) / hotGamesPerRow) * hotIconRowHeight + hotRowPadding;
}

JSON GameIndexTableSource::gamesOfSection(int section) const
{
    const auto& letters = gameLetters();
    if (section < 1 || section > static_cast<int>(letters.size()))
        return JSON::null();
    return gamesByLetter()[letters[static_cast<std::size_t>(section - 1)]];
}

int GameIndexTableSource::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<int>(gameLetters().size()) + 1;
}

int GameIndexTableSource::tableViewNumberOfRowsInSection(UITableView&, int section)
{
    if (section == hotSection)
        return 1;
    const JSON games = gamesOfSection(section);
    return games.isArray() ? static_cast<int>(games.count()) : 0;
}

std::shared_ptr<UITableViewCell> GameIndexTableSource::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    if (indexPath.section == hotSection) {
        auto cell = std::dynamic_pointer_cast<MMBuyHotTableViewCell>(
            tableView.dequeueReusableCell(MMBuyHotTableViewCell::interfaceName, indexPath));
        if (!cell)
            return nullptr;
        cell->model = hotGames();
        if (auto grid = cell->collectionView.lock())
            grid->reloadData();
        // The table owns the cell and the source is the table itself: hold it weakly.
        std::weak_ptr<UIView> weakTable = tableView.sharedView();
        cell->callBack = [this, weakTable](const JSON& game) {
            if (weakTable.lock())
                hotGameChosen(game);
        };
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<KSMMHomeAddGameTableViewCell>(
        tableView.dequeueReusableCell(KSMMHomeAddGameTableViewCell::interfaceName, indexPath));
    if (auto label = cell ? cell->titleLabel.lock() : nullptr)
        KSMMHomeAddGameTableViewCell::showName(*label, gamesOfSection(indexPath.section)[indexPath.row]);
    return cell;
}

std::vector<std::string> GameIndexTableSource::sectionIndexTitlesForTableView(UITableView&)
{
    const auto& letters = gameLetters();
    if (letters.empty())
        return {};
    std::vector<std::string> titles { hotIndexTitle };
    titles.insert(titles.end(), letters.begin(), letters.end());
    return titles;
}

int GameIndexTableSource::tableViewSectionForSectionIndexTitle(UITableView&, const std::string&, int index)
{
    return index;
}

CGFloat GameIndexTableSource::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    return indexPath.section == hotSection ? hotRowHeight() : gameRowHeight;
}

CGFloat GameIndexTableSource::tableViewHeightForHeaderInSection(UITableView&, int section)
{
    return section == hotSection ? noSectionViewHeight : letterHeaderHeight;
}

CGFloat GameIndexTableSource::tableViewHeightForFooterInSection(UITableView&, int) { return noSectionViewHeight; }

std::shared_ptr<UIView> GameIndexTableSource::tableViewViewForHeaderInSection(UITableView& tableView, int section)
{
    const auto& letters = gameLetters();
    if (section == hotSection || section > static_cast<int>(letters.size()))
        return nullptr;
    auto header = std::dynamic_pointer_cast<MMBuyGameHeaderView>(
        tableView.dequeueReusableHeaderFooterView(MMBuyGameHeaderView::reuseId));
    if (header)
        header->titleLabel->setText(letters[static_cast<std::size_t>(section - 1)]);
    return header;
}

void GameIndexTableSource::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section == hotSection)
        return;
    const JSON games = gamesOfSection(indexPath.section);
    if (!games.isArray() || indexPath.row < 0 || indexPath.row >= static_cast<int>(games.count()))
        return;
    letterGameChosen(games[indexPath.row]);
}
