#include "platform/ui/UICollectionViewLayout.h"

#include "platform/ui/UICollectionView.h"

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& indexPath) const
{
    if (!collectionView_)
        return std::nullopt;
    const CGSize content = collectionViewContentSize();
    for (auto& attributes : layoutAttributesForElementsInRect({0, 0, content.width, content.height}))
        if (attributes.representedElementCategory == UICollectionElementCategory::Cell && attributes.indexPath == indexPath)
            return attributes;
    return std::nullopt;
}

std::optional<UICollectionViewLayoutAttributes> UICollectionViewLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& indexPath) const
{
    if (!collectionView_)
        return std::nullopt;
    const CGSize content = collectionViewContentSize();
    for (auto& attributes : layoutAttributesForElementsInRect({0, 0, content.width, content.height}))
        if (attributes.representedElementKind == kind && attributes.indexPath == indexPath)
            return attributes;
    return std::nullopt;
}

void UICollectionViewLayout::invalidateLayout()
{
    if (collectionView_)
        collectionView_->layoutDidInvalidate();
}
