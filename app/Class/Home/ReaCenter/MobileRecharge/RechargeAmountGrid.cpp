/*
 * Runs the amount grid. didCreate registers the cell and makes the grid its own data source and
 * delegate. The subclass fills each cell, and a tap stores the tapped row in selectPrice and
 * reloads.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/RechargeAmountGrid.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"

RechargeAmountGrid::RechargeAmountGrid(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void RechargeAmountGrid::didCreate()
{
    UICollectionView::didCreate();
    // The grid's own shared pointer, needed to set itself as data source and delegate.
    auto self = std::static_pointer_cast<RechargeAmountGrid>(sharedView());
    registerNibForCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
        MMMobileRechargeCollectionViewCell::interfaceName);
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(UIColor::white());
}

int RechargeAmountGrid::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    const JSON& rows = amountRows();
    // A null or non-array rows value shows an empty grid.
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

std::shared_ptr<UICollectionViewCell> RechargeAmountGrid::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
            indexPath));
    if (!cell)
        return nullptr;
    const JSON row = amountRows()[indexPath.item()];
    fillCell(*cell, row, indexPath.item());
    // Checked after fillCell, so the selected look goes on top of the subclass's filling.
    if (selectPrice.value() == row)
        cell->showSelectedLook();
    return cell;
}

void RechargeAmountGrid::selectRow(int row)
{
    selectPrice.accept(amountRows()[row]);
    // Reloading refills every visible cell, so the row chosen before is drawn again against the
    // new choice.
    reloadData();
}

void RechargeAmountGrid::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath)
{
    selectRow(indexPath.item());
}
