#pragma once

#include "app/Class/Alert/ProductPanelView.h"

// The panel of the product notes window: one row per guarantee of `data` (a JSON array of objects
// with "title" and "remark"). From the interface file "MMProductXYView", which sets the title.
class MMProductXYView : public ProductPanelView {
public:
    static constexpr const char* interfaceName = "MMProductXYView";
    static void registerInterface();

    using ProductPanelView::ProductPanelView;

    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
};
