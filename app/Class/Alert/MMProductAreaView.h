#pragma once

#include "app/Class/Alert/ProductPanelView.h"

// The panel of the area window: its title and one row per area name of `data` (a JSON array of
// texts). Rows are plain cells ("UITableViewCell") that each carry one label, found again by its
// tag. From the interface file "MMProductAreaView".
class MMProductAreaView : public ProductPanelView {
public:
    static constexpr const char* interfaceName = "MMProductAreaView";
    static constexpr const char* cellIdentifier = "UITableViewCell";
    static constexpr int rowLabelTag = 12190;
    static constexpr CGFloat rowHeight = 44;
    static void registerInterface();

    using ProductPanelView::ProductPanelView;

    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
};
