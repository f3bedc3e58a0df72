#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UICollectionView.h"

// The grid of a game's top-up amounts on the card order form: one amount cell per price row, its
// face value ("marketPrice") over its selling price ("price"), the chosen row drawn blue with a
// tick. A tap chooses a row (`selectPrice`). Made by the form's interface file.
class MMGameRecFiillInfoCollectionView : public UICollectionView,
                                         public UICollectionViewDataSource,
                                         public UICollectionViewDelegate {
public:
    MMGameRecFiillInfoCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    // The chosen price row.
    rx::BehaviorRelay<JSON> selectPrice { JSON::null() };
    // The price rows (an array).
    JSON data = JSON::null();

    virtual std::shared_ptr<UICollectionViewCell> configureCell(UICollectionView& collectionView,
        const IndexPath& indexPath);
    void selectRow(int row);

    void didCreate() override;
    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
