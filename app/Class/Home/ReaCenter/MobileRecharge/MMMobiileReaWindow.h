#pragma once

#include <functional>
#include <memory>

#include "app/Class/Home/ReaCenter/MobileRecharge/RecordListWindow.h"

// The drop-down of the numbers recharged before, hung right under the phone number field while it
// is edited: full screen width, one 45-point row per number under a hairline. A tapped row goes to
// callBack (the window stays); deleting rows shrinks it, and deleting the last one hides it.
class MMMobiileReaWindow : public RecordListWindow {
public:
    // None when `rows` is null; otherwise a visible window at `top`, (rows × 45) + 0.5 high.
    static std::shared_ptr<MMMobiileReaWindow> show(const JSON& rows, std::function<void(const JSON& row)> callBack,
        CGFloat top);

    explicit MMMobiileReaWindow(const CGRect& frame);

    std::function<void(const JSON& row)> callBack;

    virtual void setupTable();

    void didCreate() override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    // The drop-down belongs to the number being edited: the back key ends that editing, which
    // closes it as its opener does when editing ends.
    bool accessibilityPerformEscape() override;

protected:
    void sizeToRows() override;
};
