#include "app/Class/Buy/MMTagsCollectionView.h"

#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UICollectionViewLayout.h"
#include "platform/ui/UILabel.h"

MMTagsCollectionView::MMTagsCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void MMTagsCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMTagsCollectionView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(UIColor::clear());
    registerClassForCellWithReuseIdentifier<MMTagsCollectionViewCell>(MMTagsCollectionViewCell::reuseIdentifier);
    rx::appSubscriptionBag().insert(data.skip(1).subscribeWeak(
        std::weak_ptr<MMTagsCollectionView>(self), [](MMTagsCollectionView& view, const JSON&) { view.reloadData(); }));
}

std::string MMTagsCollectionView::tagText(const JSON& row)
{
    if (auto name = row["optionName"].optionalString())
        return *name;
    return row.optionalString().value_or("");
}

void MMTagsCollectionView::setContentSize(CGSize size)
{
    UICollectionView::setContentSize(size);
    sendSize.onNext(collectionViewLayout()->collectionViewContentSize().height);
}

int MMTagsCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    return static_cast<int>(data.value().isArray() ? data.value().count() : 0);
}

std::shared_ptr<UICollectionViewCell> MMTagsCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMTagsCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMTagsCollectionViewCell::reuseIdentifier, indexPath));
    if (!cell)
        return cell;
    cell->titleLabel->setText(tagText(data.value()[indexPath.item()]));
    if (layoutCell)
        layoutCell(cell, indexPath);
    return cell;
}

void MMTagsCollectionView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath)
{
    if (cellClick)
        cellClick(indexPath);
}
