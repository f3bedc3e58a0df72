#pragma once

#include "platform/ui/UICollectionViewDelegate.h"

class UICollectionViewLayout;

// Per-item and per-section sizes for a flow layout; the defaults take the layout's properties.
class UICollectionViewDelegateFlowLayout : public virtual UICollectionViewDelegate {
public:
    virtual CGSize collectionViewLayoutSizeForItemAtIndexPath(UICollectionView& collectionView,
                                                              UICollectionViewLayout& layout, const IndexPath& indexPath);
    virtual UIEdgeInsets collectionViewLayoutInsetForSectionAtIndex(UICollectionView& collectionView,
                                                                    UICollectionViewLayout& layout, int section);
    virtual CGFloat collectionViewLayoutMinimumLineSpacingForSectionAtIndex(UICollectionView& collectionView,
                                                                            UICollectionViewLayout& layout, int section);
    virtual CGFloat collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(UICollectionView& collectionView,
                                                                                 UICollectionViewLayout& layout, int section);
    virtual CGSize collectionViewLayoutReferenceSizeForHeaderInSection(UICollectionView& collectionView,
                                                                       UICollectionViewLayout& layout, int section);
    virtual CGSize collectionViewLayoutReferenceSizeForFooterInSection(UICollectionView& collectionView,
                                                                       UICollectionViewLayout& layout, int section);
};
