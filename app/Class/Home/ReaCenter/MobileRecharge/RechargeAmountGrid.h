#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UICollectionView.h"

class MMMobileRechargeCollectionViewCell;

// What the two amount grids share (game-card amounts, phone denominations): one amount cell per
// row, the chosen row (`selectPrice`, compared as a whole) drawn with the selected look, and a tap
// that chooses its row and redraws the grid. A subclass gives the rows and fills a cell's texts.
class RechargeAmountGrid : public UICollectionView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    RechargeAmountGrid(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    // The chosen row.
    rx::BehaviorRelay<JSON> selectPrice { JSON::null() };

    // Chooses the row at `row` and redraws.
    void selectRow(int row);

    void didCreate() override;
    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

protected:
    // The rows shown (a JSON array, or null).
    virtual const JSON& amountRows() const = 0;
    // Fills the texts of the cell of the row at `item`.
    virtual void fillCell(MMMobileRechargeCollectionViewCell& cell, const JSON& row, int item) = 0;
};
