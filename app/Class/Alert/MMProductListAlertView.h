#pragma once

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <memory>

class NSLayoutConstraint;

// The list of the list picker window: one 45-point row per element of `data` showing its "name",
// the row named like `defaultModel` marked. Choosing a row hands `callBack` JSON null when the row
// is the current choice, else the row. Built only by its interface file "MMProductListAlertView",
// which makes it its table's data source and delegate.
class MMProductListAlertView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit MMProductListAlertView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UITableView> tableView;
    JSON data;
    // The height constraint of the table.
    std::weak_ptr<NSLayoutConstraint> tableHeight;
    JSON defaultModel;
    std::function<void(const JSON&)> callBack;

    static constexpr CGFloat rowHeight = 45;
    static constexpr const char* interfaceName = "MMProductListAlertView";
    static void registerInterface();

    // The rows shown: the elements of `data` when it is an array, else none.
    int numberOfRows() const;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};
