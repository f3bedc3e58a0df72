#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

class UIButton;
class UILabel;

// The panel of the product screens' pop-ups (areas, guarantee notes): a title bar 50 points high
// with the title in the middle and the cancel button ("关闭") on the right, and a table of one
// informative row per element of `data` (rows are not selectable). Made only by the panels'
// interface files, which make it its table's data source.
class ProductPanelView : public UIView, public UITableViewDataSource {
public:
    static constexpr CGFloat titleHeight = 50;

    explicit ProductPanelView(const CGRect& frame = CGRectZero);

    JSON data = JSON::null();
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<UILabel> titleLabel;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;

protected:
    // Builds the title bar and the table, rows `rowHeight` high, and connects the outlets.
    void addParts(const std::string& title, CGFloat rowHeight);
};
