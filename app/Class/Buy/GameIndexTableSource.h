#pragma once

#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

// What every list of games grouped by first letter answers its table: the row of hot games first
// (section 0), then one section per letter with its games, and an index at the right edge ("热"
// and the letters). The table that mixes it in keeps the games and says what a choice does.
class GameIndexTableSource : public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat gameRowHeight = 45;
    static constexpr CGFloat letterHeaderHeight = 30;
    // What the platform's grouped tables take for "no header / footer".
    static constexpr CGFloat noSectionViewHeight = 0.1;
    static constexpr const char* hotIndexTitle = "热";

    // The hot row's height for the current hot games: rows of four icons, 105 points each, plus 20;
    // 0 before any hot games arrived.
    CGFloat hotRowHeight() const;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    std::vector<std::string> sectionIndexTitlesForTableView(UITableView& tableView) override;
    int tableViewSectionForSectionIndexTitle(UITableView& tableView, const std::string& title, int index) override;

    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

protected:
    // The hot games (a JSON array, or null before they arrived).
    virtual const JSON& hotGames() const = 0;
    // The letters of the lettered sections, in display order.
    virtual const std::vector<std::string>& gameLetters() const = 0;
    // Letter → the games of that letter (a JSON object of arrays).
    virtual const JSON& gamesByLetter() const = 0;
    // A game of the hot row or of a lettered section was tapped.
    virtual void hotGameChosen(const JSON& game) = 0;
    virtual void letterGameChosen(const JSON& game) = 0;

    // The look and the cells of such a table: its own data source and delegate, no bouncing, no
    // separators, the page grey behind the rows, a dark index on a clear background, and the hot
    // row, letter header and game row registered under their identifiers.
    static void configureGameIndexTable(UITableView& table, const std::shared_ptr<GameIndexTableSource>& source);

private:
    // The games of a lettered section (s ≥ 1); null for a section that no longer exists.
    JSON gamesOfSection(int section) const;
};
