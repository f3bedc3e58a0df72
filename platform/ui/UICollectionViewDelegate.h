#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UIScrollViewDelegate.h"

class UICollectionView;
class UICollectionViewCell;

// What a collection tells its delegate (the scroll view's delegate, when it is one of these).
class UICollectionViewDelegate : public virtual UIScrollViewDelegate {
public:
    virtual bool collectionViewShouldSelectItemAtIndexPath(UICollectionView& /*collectionView*/, const IndexPath& /*indexPath*/)
    {
        return true;
    }
    virtual void collectionViewDidSelectItemAtIndexPath(UICollectionView& /*collectionView*/, const IndexPath& /*indexPath*/) {}
    virtual void collectionViewDidDeselectItemAtIndexPath(UICollectionView& /*collectionView*/, const IndexPath& /*indexPath*/) {}
    virtual void collectionViewWillDisplayCell(UICollectionView& /*collectionView*/, UICollectionViewCell& /*cell*/,
                                               const IndexPath& /*indexPath*/)
    {
    }
};
