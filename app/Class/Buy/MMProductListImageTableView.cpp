#include "app/Class/Buy/MMProductListImageTableView.h"

#include "app/Class/Buy/MMProductListImageCollectionView.h"
#include "app/Class/Buy/MMProductListImageTableViewCell.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/TableHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UILabel.h"

MMProductListImageTableView::MMProductListImageTableView(const CGRect& frame)
    : UITableView(frame, UITableViewStyle::Plain)
{
}

void MMProductListImageTableView::didCreate()
{
    UITableView::didCreate();
    auto self = std::static_pointer_cast<MMProductListImageTableView>(sharedView());
    serveTableItself(self);
    setBounces(false);
    setPagingEnabled(true);
    setBackgroundColor(UIColor::black());
    registerNibForCellReuseIdentifier(MMProductListImageTableViewCell::interfaceName,
        MMProductListImageTableViewCell::interfaceName);
    rx::appSubscriptionBag().insert(data.subscribeWeak(std::weak_ptr<MMProductListImageTableView>(self),
        [](MMProductListImageTableView& table, const JSON&) { table.reloadData(); }));
}

int MMProductListImageTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return data.value().isArray() ? static_cast<int>(data.value().count()) : 0;
}

std::shared_ptr<UITableViewCell> MMProductListImageTableView::tableViewCellForRowAtIndexPath(UITableView&,
    const IndexPath& indexPath)
{
    return configureCell(indexPath);
}

std::shared_ptr<UITableViewCell> MMProductListImageTableView::configureCell(const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductListImageTableViewCell>(
        dequeueReusableCell(MMProductListImageTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    const int row = indexPath.row;
    if (auto strip = cell->collectionView.lock())
        strip->data.accept(getImages ? getImages(row) : JSON::null());
    const JSON product = data.value()[row];
    if (auto title = cell->titleLabel.lock())
        title->setText(product["title"].stringValue());
    if (auto price = cell->priceLabel.lock())
        price->setText("¥" + product["price"].stringValue());
    std::weak_ptr<MMProductListImageTableView> weakSelf
        = std::static_pointer_cast<MMProductListImageTableView>(sharedView());
    cell->callBack = [weakSelf, indexPath] {
        auto self = weakSelf.lock();
        if (self && self->detailCallBack)
            self->detailCallBack(indexPath);
    };
    return cell;
}

CGFloat MMProductListImageTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return kScreenHeight();
}

void MMProductListImageTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath&)
{
    if (callBack)
        callBack();
}
