#include "platform/ui/UICollectionViewDelegateFlowLayout.h"

#include "platform/ui/UICollectionViewFlowLayout.h"

namespace {

const UICollectionViewFlowLayout* flow(UICollectionViewLayout& layout)
{
    return dynamic_cast<const UICollectionViewFlowLayout*>(&layout);
}

} // namespace

CGSize UICollectionViewDelegateFlowLayout::collectionViewLayoutSizeForItemAtIndexPath(UICollectionView&, UICollectionViewLayout& layout,
                                                                                      const IndexPath&)
{
    return flow(layout) ? flow(layout)->itemSize() : CGSizeZero;
}

UIEdgeInsets UICollectionViewDelegateFlowLayout::collectionViewLayoutInsetForSectionAtIndex(UICollectionView&,
                                                                                            UICollectionViewLayout& layout, int)
{
    return flow(layout) ? flow(layout)->sectionInset() : UIEdgeInsets{};
}

CGFloat UICollectionViewDelegateFlowLayout::collectionViewLayoutMinimumLineSpacingForSectionAtIndex(UICollectionView&,
                                                                                                    UICollectionViewLayout& layout, int)
{
    return flow(layout) ? flow(layout)->minimumLineSpacing() : 0;
}

CGFloat UICollectionViewDelegateFlowLayout::collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
    UICollectionView&, UICollectionViewLayout& layout, int)
{
    return flow(layout) ? flow(layout)->minimumInteritemSpacing() : 0;
}

CGSize UICollectionViewDelegateFlowLayout::collectionViewLayoutReferenceSizeForHeaderInSection(UICollectionView&,
                                                                                               UICollectionViewLayout& layout, int)
{
    return flow(layout) ? flow(layout)->headerReferenceSize() : CGSizeZero;
}

CGSize UICollectionViewDelegateFlowLayout::collectionViewLayoutReferenceSizeForFooterInSection(UICollectionView&,
                                                                                               UICollectionViewLayout& layout, int)
{
    return flow(layout) ? flow(layout)->footerReferenceSize() : CGSizeZero;
}
