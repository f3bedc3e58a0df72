#pragma once

#include "platform/ui/UITableView.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The drop-down menu of the navigation bar's right button: one 40-point row per element of
// `data`, each an icon (the asset named by the row's "image") and its "title". A pick hands
// (title, index) to `callBack` and is counted as the analytics event
// "KS630_More_Menu_Choose". Built only by its interface file "MMNavRightMenuView".
class MMNavRightMenuView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    using Row = std::map<std::string, std::string>;

    explicit MMNavRightMenuView(const CGRect& frame = CGRectZero);

    std::function<void(const std::string& title, int index)> callBack;
    std::weak_ptr<UITableView> tableView;
    std::vector<Row> data;

    static constexpr CGFloat rowHeight = 40;
    static constexpr const char* interfaceName = "MMNavRightMenuView";
    static constexpr const char* pickEvent = "KS630_More_Menu_Choose";
    static void registerInterface();

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    // The row's text under `key`, "" when it has none.
    static std::string rowText(const Row& row, const std::string& key);
};
