#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

// What the two recharge-history windows share (the phone numbers' drop-down and the game-card
// account window): a list of earlier numbers or accounts, each row 45 points high with a delete
// button. A tap on a row is the subclass's; a delete removes the row on the device only, reports the
// rows left through deleteCallBack, lets the subclass resize and hides the window when none is
// left. Each row's "phoneNo" is the number or account shown.
class RecordListWindow : public UIWindow, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit RecordListWindow(const CGRect& frame);

    std::shared_ptr<UITableView> tableView;
    // The rows shown (a JSON array, or null).
    JSON model = JSON::null();
    // Called with the rows left after a deletion.
    std::function<void(const JSON& rows)> deleteCallBack;

    // The height of `rows` rows.
    static CGFloat rowsHeight(const JSON& rows);

    // Removes the row at the index path (Algorithms of both windows).
    void removeRow(const IndexPath& indexPath);

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;

protected:
    // A plain table without bouncing or separators, of record rows, with this window as its data
    // source and delegate; added to the window, the subclass places it.
    void makeTableView();
    // The rows changed in number: the subclass sizes its list.
    virtual void sizeToRows() = 0;
    // The last row was deleted and the window hidden.
    virtual void didHideAfterLastDeletion() {}
};
