#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UITableViewCell.h"

#include <memory>
#include <string>
#include <vector>

class UITableView;

// Where a table gets its rows. Method names are the platform's selectors with the leading
// "tableView" kept as a prefix (tableView:cellForRowAtIndexPath: is
// tableViewCellForRowAtIndexPath), so a table subclass can be its own data source without its
// names clashing with the table's. Held weakly by the table.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(UITableView& /*tableView*/) { return 1; }
    virtual int tableViewNumberOfRowsInSection(UITableView& tableView, int section) = 0;
    // Normally a cell from tableView.dequeueReusableCell; none shows an empty row.
    virtual std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                             const IndexPath& indexPath) = 0;
    // The index bar at the right edge; none (the default) shows no bar.
    virtual std::vector<std::string> sectionIndexTitlesForTableView(UITableView& /*tableView*/) { return {}; }
    // The section an index title leads to; by default the title's position.
    virtual int tableViewSectionForSectionIndexTitle(UITableView& /*tableView*/, const std::string& /*title*/, int index)
    {
        return index;
    }
    // Rows can be swiped for actions only where this says yes (the default says no).
    virtual bool tableViewCanEditRowAtIndexPath(UITableView& /*tableView*/, const IndexPath& /*indexPath*/) { return false; }
    // The standard delete action was chosen.
    virtual void tableViewCommitEditingStyle(UITableView& /*tableView*/, UITableViewCellEditingStyle /*style*/,
                                             const IndexPath& /*indexPath*/)
    {
    }
};
