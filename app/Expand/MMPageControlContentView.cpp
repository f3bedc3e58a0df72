#include "app/Expand/MMPageControlContentView.h"

#include <algorithm>

#include "app/Expand/MMPageControlContentViewCell.h"
#include "app/Expand/MMPageControlViewDelegate.h"

MMPageControlContentView::MMPageControlContentView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
    setPagingEnabled(true);
    setBounces(false);
    setBackgroundColor(UIColor::white());
    setShowsHorizontalScrollIndicator(false);
    registerCellFactory(MMPageControlContentViewCell::reuseIdentifier,
        [] { return UIView::make<MMPageControlContentViewCell>(); });
}

void MMPageControlContentView::didCreate()
{
    UICollectionView::didCreate();
    const auto self = std::static_pointer_cast<MMPageControlContentView>(sharedView());
    setDataSource(self);
    setDelegate(self);
}

int MMPageControlContentView::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    const auto owner = cdelegate.lock();
    return owner ? std::max(0, owner->numberForPageControlView()) : 0;
}

std::shared_ptr<UICollectionViewCell> MMPageControlContentView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMPageControlContentViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMPageControlContentViewCell::reuseIdentifier, indexPath));
    if (!cell)
        return nullptr;
    const auto owner = cdelegate.lock();
    cell->showView(owner ? owner->viewForCollectionViewIndexWithIndex(indexPath.item()) : nullptr);
    return cell;
}

void MMPageControlContentView::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    const CGFloat width = scrollView.bounds().width();
    if (width <= 0 || !scrollEndCallBack)
        return;
    scrollEndCallBack(static_cast<int>(scrollView.contentOffset().x / width));
}
