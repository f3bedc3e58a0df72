#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

class UIButton;
class UILabel;

// The panel of the area window: its title and one row per area name of `data` (a JSON array of
// texts). Rows are plain cells ("UITableViewCell") that each carry one label, found again by its
// tag. Made only by its interface file "MMProductAreaView", which makes it its table's data source.
class MMProductAreaView : public UIView, public UITableViewDataSource {
public:
    static constexpr const char* interfaceName = "MMProductAreaView";
    static constexpr const char* cellIdentifier = "UITableViewCell";
    static constexpr int rowLabelTag = 12190;
    static constexpr CGFloat rowHeight = 44;
    static void registerInterface();

    explicit MMProductAreaView(const CGRect& frame = CGRectZero);

    JSON data = JSON::null();
    std::weak_ptr<UITableView> tableView;
    std::weak_ptr<UIButton> cancelButton;
    std::weak_ptr<UILabel> titleLabel;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
};
