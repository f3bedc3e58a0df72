#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The cart list: the buyable entries (`canbuydata`) in section 0 and, when there are any, the
// entries that can no longer be bought (`notbuydata`) in section 1 under a header offering to
// clear them (`clearCallBack`). A tap on a buyable entry without a status selects or deselects
// it; the selection is `selectIndex`, the chosen entries' numbers in the order chosen. Rows that
// report a count the server accepted have it written into their section's list by the entry's
// number, never by a row position that may show another entry by then. The list sends no
// requests and has no empty state: the cart screen owns both. Made in code with
// UIView::make<MMCarTableView>(frame, UITableViewStyle::Plain); creating it from an archive is not
// supported.
class MMCarTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 90;

    explicit MMCarTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Plain);
    void didCreate() override;

    // The buyable entries (an array); every new value reloads the list.
    rx::Variable<JSON> canbuydata { JSON::null() };
    // The entries that can no longer be bought (an array); shown from the next reload on.
    JSON notbuydata = JSON::null();
    // The game server of the cart, handed to every row.
    std::string serviceId;
    // The clear action of the unbuyable section.
    std::function<void()> clearCallBack;
    rx::Variable<std::vector<std::string>> selectIndex { std::vector<std::string>() };

    // A row of `section` reports the entry with the count figures the server gave: they replace
    // those of the entry with the same number in that section's list (nothing when the list no
    // longer has it). Section 0 stores its list back into canbuydata (a reload, a new total).
    void rowDidChange(int section, const JSON& entry);

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    JSON entriesOf(int section) const;
    rx::DisposeBag bag_;
};
