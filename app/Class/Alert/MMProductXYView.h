#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

class UIButton;
class UILabel;

// The panel of the product notes window: one row per guarantee of `data` (a JSON array of objects
// with "title" and "remark"). Made only by its interface file "MMProductXYView", which makes it its
// table's data source and sets the title.
class MMProductXYView : public UIView, public UITableViewDataSource {
public:
    static constexpr const char* interfaceName = "MMProductXYView";
    static void registerInterface();

    explicit MMProductXYView(const CGRect& frame = CGRectZero);

    JSON data = JSON::null();
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<UILabel> titleLabel;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
};
