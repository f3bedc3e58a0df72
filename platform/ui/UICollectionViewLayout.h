#pragma once

#include "platform/ui/UICollectionViewLayoutAttributes.h"

#include <memory>
#include <optional>
#include <vector>

class UICollectionView;

// Decides where a collection's elements go. The collection calls prepareLayout after a reload or
// invalidateLayout and when its size changes, then asks for the content size and for the elements
// in the visible area. Custom layouts override these virtuals. A layout serves one collection at
// a time; collectionView() is valid while it is attached.
class UICollectionViewLayout {
public:
    virtual ~UICollectionViewLayout() = default;
    UICollectionViewLayout() = default;
    UICollectionViewLayout(const UICollectionViewLayout&) = delete;
    UICollectionViewLayout& operator=(const UICollectionViewLayout&) = delete;

    UICollectionView* collectionView() const { return collectionView_; }
    virtual void prepareLayout() {}
    virtual CGSize collectionViewContentSize() const { return {}; }
    virtual std::vector<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const CGRect& rect) const = 0;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& indexPath) const;
    virtual std::optional<UICollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
        const std::string& kind, const IndexPath& indexPath) const;
    // Whether a change of the visible area (scrolling or resizing) needs a new prepareLayout.
    // Size changes always do.
    virtual bool shouldInvalidateLayoutForBoundsChange(const CGRect& /*newBounds*/) const { return false; }
    // Where a drag that ends with a velocity should come to rest.
    virtual CGPoint targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint /*velocity*/) const
    {
        return proposed;
    }
    // prepareLayout runs again before the next use.
    void invalidateLayout();

    // --- Used by the collection view ---
    void attachToCollectionView(UICollectionView* collectionView) { collectionView_ = collectionView; }

private:
    UICollectionView* collectionView_ = nullptr;
};
