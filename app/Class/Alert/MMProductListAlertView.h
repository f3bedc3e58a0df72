#pragma once

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <memory>

class NSLayoutConstraint;
class UIWindow;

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
    // Below the goods list's filter bar, which sits lower on screens with a home indicator.
    static constexpr CGFloat listTop = 109;
    static constexpr CGFloat tallScreenListTop = 133;
    static constexpr const char* interfaceName = "MMProductListAlertView";
    static void registerInterface();

    // Adds the white table `top` points down the view, its height held by tableHeight; both
    // interface files build their list with it.
    static void addTable(const std::shared_ptr<MMProductListAlertView>& view, CGFloat top);

    // Fills `window` from below the filter bar down, without bouncing, with rows of the list
    // picker's cell registered. Returns the constraint of its top edge.
    std::shared_ptr<NSLayoutConstraint> fillWindowBelowFilterBar(UIWindow& window);
    // Hands each choice to `choose(window, row)` for as long as the window lives.
    template <typename Window, typename Choose>
    void sendChoicesTo(const std::shared_ptr<Window>& window, Choose choose)
    {
        std::weak_ptr<Window> weakWindow = window;
        callBack = [weakWindow, choose](const JSON& row) {
            if (auto strongWindow = weakWindow.lock())
                choose(*strongWindow, row);
        };
    }
    // The table's frame in `view`'s coordinates (empty without a table).
    CGRect tableFrameIn(const UIView& view) const;

    // The rows shown: the elements of `data` when it is an array, else none.
    int numberOfRows() const;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};
