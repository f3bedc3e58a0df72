#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/UICollectionView.h"

// The denomination grid of the phone page: one amount cell per row of the price list, its face
// value ("price", in fen) and, once the number has been looked up, its sale price ("returnPrice"
// of the lookup's element at the same position). A tap chooses a row (`selectPrice`). Made in code
// only; it reloads on every new price list and lookup.
class MMMobileRechargeCollectionView : public UICollectionView,
                                       public UICollectionViewDataSource,
                                       public UICollectionViewDelegate {
public:
    MMMobileRechargeCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    rx::BehaviorRelay<JSON> selectPrice { JSON::null() };
    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::BehaviorRelay<JSON> phoneInfo { JSON::null() };

    virtual std::shared_ptr<UICollectionViewCell> configureCell(UICollectionView& collectionView,
        const IndexPath& indexPath);
    void selectRow(int row);

    void didCreate() override;
    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    rx::DisposeBag disposeBag_;
};
