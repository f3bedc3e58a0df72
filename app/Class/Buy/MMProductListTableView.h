#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITableView.h"

// The goods list's table: section 0 the retail offers (none for game accounts), section 1 the
// goods rows, as account rows when the goods type is "-6" and as goods rows otherwise. It reloads
// whenever `datas` or `shops` gets a value; taps, long presses, picture taps and scrolling leave
// through the callbacks. Only visible rows exist as cells, so any number of rows costs the same
// per frame. Made in code only, with UIView::make<MMProductListTableView>(frame, style).
class MMProductListTableView : public UITableView,
                               public UITableViewDataSource,
                               public UITableViewDelegate,
                               public UIGestureRecognizerDelegate {
public:
    explicit MMProductListTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Grouped);

    std::function<void(const JSON&)> callBack;
    std::function<void(const JSON&)> shopCallBack;
    std::function<void(int)> productImageCallBack;
    std::function<void(int)> longCallBack;
    rx::BehaviorRelay<JSON> gameType { JSON::null() };
    std::function<void()> scrollCallBack;
    rx::Variable<JSON> datas { JSON::null() };
    rx::Variable<JSON> shops { JSON::null() };

    static constexpr const char* gameAccountTypeId = "-6";
    // Whether the goods type in force is the game-account type.
    bool isAccountType() const;

    void didCreate() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                     const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

    // The long-press recogniser's action.
    void longGesClickWithGes(UIGestureRecognizer& recognizer);

private:
    bool hasShops() const;
};
