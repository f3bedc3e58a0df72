#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegate.h"

// The sideways strip of one product's pictures in the goods-list image browser, its own data
// source and delegate. `data` holds the picture addresses (a JSON array of texts); every value
// reloads the strip. With no pictures (an empty list, or none loaded yet) it shows one page with
// the "no_image" picture. Built by the browser row's interface file.
class MMProductListImageCollectionView : public UICollectionView,
                                         public UICollectionViewDataSource,
                                         public UICollectionViewDelegate {
public:
    MMProductListImageCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    rx::BehaviorRelay<JSON> data { JSON::null() };

    void didCreate() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;

private:
    bool hasPictures() const;
};
