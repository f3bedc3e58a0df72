#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UIScrollViewDelegate.h"
#include "platform/ui/UITableViewRowAction.h"

#include <memory>
#include <string>
#include <vector>

class UITableView;
class UITableViewCell;
class UIView;

// What a table asks of and tells its delegate; names follow the rule of UITableViewDataSource.
// Heights are asked for every row when the table reloads (estimated heights are not used). The
// defaults take the table's rowHeight, sectionHeaderHeight and sectionFooterHeight. Held weakly.
class UITableViewDelegate : public virtual UIScrollViewDelegate {
public:
    virtual CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath);
    virtual CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section);
    virtual CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section);
    virtual std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& /*tableView*/, int /*section*/)
    {
        return nullptr;
    }
    virtual std::shared_ptr<UIView> tableViewViewForFooterInSection(UITableView& /*tableView*/, int /*section*/)
    {
        return nullptr;
    }
    virtual void tableViewWillDisplayCell(UITableView& /*tableView*/, UITableViewCell& /*cell*/, const IndexPath& /*indexPath*/) {}
    virtual bool tableViewShouldHighlightRowAtIndexPath(UITableView& /*tableView*/, const IndexPath& /*indexPath*/)
    {
        return true;
    }
    virtual void tableViewDidSelectRowAtIndexPath(UITableView& /*tableView*/, const IndexPath& /*indexPath*/) {}
    virtual void tableViewDidDeselectRowAtIndexPath(UITableView& /*tableView*/, const IndexPath& /*indexPath*/) {}
    // Actions of a swiped row; none gives the standard delete action.
    virtual std::vector<UITableViewRowAction> tableViewEditActionsForRowAtIndexPath(UITableView& /*tableView*/,
                                                                                   const IndexPath& /*indexPath*/)
    {
        return {};
    }
    virtual std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(UITableView& /*tableView*/,
                                                                                   const IndexPath& /*indexPath*/)
    {
        return "删除";
    }
};
