#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/UICollectionViewCell.h"

#include <memory>
#include <string>

class UICollectionView;

// Where a collection gets its items; names follow the platform's selectors with the leading
// "collectionView" kept as a prefix. Held weakly by the collection.
class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual int numberOfSectionsInCollectionView(UICollectionView& /*collectionView*/) { return 1; }
    virtual int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) = 0;
    // Normally a cell from dequeueReusableCellWithReuseIdentifier; none shows an empty item.
    virtual std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
                                                                                       const IndexPath& indexPath) = 0;
    // Section headers and footers (kinds UICollectionElementKindSectionHeader / Footer).
    virtual std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UICollectionView& /*collectionView*/, const std::string& /*kind*/, const IndexPath& /*indexPath*/)
    {
        return nullptr;
    }
};
