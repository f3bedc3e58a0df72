#include "app/Class/Buy/MMProductSimilarTableView.h"

#include "app/Class/Buy/MMProductAccountTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UITouch.h"

MMProductSimilarTableView::MMProductSimilarTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMProductSimilarTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMProductSimilarTableView>(sharedView());
    serveTableItself(self);
    setBackgroundColor(kBackgroundGrayColor());
    rx::appSubscriptionBag().insert(data.subscribeWeak(std::weak_ptr<MMProductSimilarTableView>(self),
        [](MMProductSimilarTableView& table, const JSON&) { table.reloadData(); }));
    registerNibForCellReuseIdentifier(MMProductAccountTableViewCell::interfaceName,
        MMProductAccountTableViewCell::interfaceName);
    std::weak_ptr<MMProductSimilarTableView> weakSelf = self;
    auto longPress = UILongPressGestureRecognizer::create([weakSelf](UIGestureRecognizer& recognizer) {
        if (auto table = weakSelf.lock())
            table->longGesClickWithGes(recognizer);
    });
    longPress->setDelegate(self);
    addGestureRecognizer(longPress);
}

void MMProductSimilarTableView::longGesClickWithGes(UIGestureRecognizer& recognizer)
{
    if (recognizer.state() != UIGestureRecognizerState::Began) {
        setUserInteractionEnabled(true);
        return;
    }
    setUserInteractionEnabled(false);
    const auto row = indexPathForRowAtPoint(recognizer.locationInView(this));
    if (row && longCallBack)
        longCallBack(row->row);
}

int MMProductSimilarTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return data.value().isArray() ? static_cast<int>(data.value().count()) : 0;
}

std::shared_ptr<UITableViewCell> MMProductSimilarTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductAccountTableViewCell>(
        tableView.dequeueReusableCell(MMProductAccountTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    cell->setModel(data.value()[indexPath.row]);
    std::weak_ptr<MMProductSimilarTableView> weakSelf = std::static_pointer_cast<MMProductSimilarTableView>(sharedView());
    const int row = indexPath.row;
    cell->callBack = [weakSelf, row] {
        auto table = weakSelf.lock();
        if (table && table->productImageCallBack)
            table->productImageCallBack(row);
    };
    return cell;
}

CGFloat MMProductSimilarTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return rowHeight;
}

void MMProductSimilarTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    clickSingal.onNext(data.value()[indexPath.row]);
}

bool MMProductSimilarTableView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // A press on a row's button (its picture) is that button's, not the row's.
    auto touched = touch.view();
    for (auto view = touched; view && view.get() != this; view = view->superview())
        if (std::dynamic_pointer_cast<UIButton>(view))
            return false;
    return true;
}
