#include "app/Class/Buy/MMProductListImageCollectionView.h"

#include "app/Class/Alert/MMProductImageListCollectionViewCell.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIImage.h"

MMProductListImageCollectionView::MMProductListImageCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void MMProductListImageCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMProductListImageCollectionView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    registerNibForCellWithReuseIdentifier(MMProductImageListCollectionViewCell::interfaceName,
        MMProductImageListCollectionViewCell::interfaceName);
    rx::appSubscriptionBag().insert(data.subscribeWeak(std::weak_ptr<MMProductListImageCollectionView>(self),
        [](MMProductListImageCollectionView& view, const JSON&) { view.reloadData(); }));
}

bool MMProductListImageCollectionView::hasPictures() const
{
    return data.value().isArray() && !data.value().empty();
}

int MMProductListImageCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    return hasPictures() ? static_cast<int>(data.value().count()) : 1;
}

std::shared_ptr<UICollectionViewCell> MMProductListImageCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductImageListCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMProductImageListCollectionViewCell::interfaceName,
            indexPath));
    if (!cell)
        return cell;
    if (hasPictures())
        cell->model = data.value()[indexPath.item()].stringValue();
    else if (auto noImage = UIImage::named("no_image"))
        cell->model = noImage;
    else
        cell->model.reset();
    cell->setImageURL();
    return cell;
}
