#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewDataSource.h"
#include "platform/ui/UITableViewDelegate.h"

// The list of similar goods: one game-account style row (155 points) per element of `data`,
// which reloads the table on every value. A tapped row goes out on clickSingal, a tap on a row's
// picture to productImageCallBack and a long press to longCallBack, once per press; while a press
// lasts the table takes no other touch. Made in code only, with
// UIView::make<MMProductSimilarTableView>(frame, style).
class MMProductSimilarTableView : public UITableView,
                                  public UITableViewDataSource,
                                  public UITableViewDelegate,
                                  public UIGestureRecognizerDelegate {
public:
    static constexpr CGFloat rowHeight = 155;

    explicit MMProductSimilarTableView(const CGRect& frame = CGRectZero, UITableViewStyle style = UITableViewStyle::Plain);

    std::function<void(int row)> productImageCallBack;
    std::function<void(int row)> longCallBack;
    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::PublishSubject<JSON> clickSingal;

    void didCreate() override;
    void longGesClickWithGes(UIGestureRecognizer& recognizer);

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;
};
