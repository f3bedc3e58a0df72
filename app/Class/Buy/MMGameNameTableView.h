#pragma once

#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// Every game of the marketplace in a grouped list: the row of hot games first (section 0), then one
// section per first letter with its games, and an index at the right edge ("热" and the letters).
// A chosen game is emitted on clickCallBack; a game row chosen in a lettered section is also logged
// under `identifier`. Built in code only: UIView::make<MMGameNameTableView>(frame, Grouped).
class MMGameNameTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat gameRowHeight = 45;
    static constexpr CGFloat letterHeaderHeight = 30;
    // What the platform's grouped tables take for "no header / footer".
    static constexpr CGFloat noSectionViewHeight = 0.1;
    static constexpr const char* hotIndexTitle = "热";

    MMGameNameTableView(const CGRect& frame, UITableViewStyle style);

    std::string identifier;
    rx::PublishSubject<JSON> clickCallBack;
    // Letter → the games of that letter (a JSON object of arrays).
    rx::BehaviorRelay<JSON> datas { JSON::null() };
    // The hot games (a JSON array).
    rx::BehaviorRelay<JSON> hots { JSON::null() };
    // The letters of the lettered sections, in display order.
    std::vector<std::string> indexs;

    // The hot row's height for the current hot games: rows of four icons, 105 points each, plus 20;
    // 0 before any hot games arrived.
    CGFloat hotRowHeight() const;

    void didCreate() override;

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

private:
    // The games of a lettered section (s ≥ 1); null for a section that no longer exists.
    JSON gamesOfSection(int section) const;
    std::shared_ptr<UITableViewCell> hotRowCell(UITableView& tableView, const IndexPath& indexPath);
};
