#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMMobileRechargeCollectionView::MMMobileRechargeCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void MMMobileRechargeCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMMobileRechargeCollectionView>(sharedView());
    registerNibForCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
        MMMobileRechargeCollectionViewCell::interfaceName);
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(UIColor::white());
    const auto reload = [](MMMobileRechargeCollectionView& grid, const JSON&) { grid.reloadData(); };
    disposeBag_.insert(data.subscribeWeak(self, reload));
    disposeBag_.insert(phoneInfo.subscribeWeak(self, reload));
}

int MMMobileRechargeCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    const JSON& rows = data.value();
    return rows.isArray() ? static_cast<int>(rows.count()) : 0;
}

std::shared_ptr<UICollectionViewCell> MMMobileRechargeCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    return configureCell(collectionView, indexPath);
}

std::shared_ptr<UICollectionViewCell> MMMobileRechargeCollectionView::configureCell(UICollectionView& collectionView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
            indexPath));
    if (!cell)
        return nullptr;
    const JSON row = data.value()[indexPath.item()];
    auto title = cell->titleLabel.lock();
    auto content = cell->contentLabel.lock();
    auto top = cell->topHeight.lock();
    if (title)
        title->setText(faceValueText(yuanFromFen(row["price"])));
    if (top)
        top->setConstant(0);
    if (content)
        content->setText("");
    if (!phoneInfo.value().isMissingOrNull()) {
        if (top)
            top->setConstant(3);
        if (content)
            content->setText(salePriceText(yuanFromFen(phoneInfo.value()[indexPath.item()]["returnPrice"])));
    }
    if (selectPrice.value() == row)
        cell->showSelectedLook();
    return cell;
}

void MMMobileRechargeCollectionView::selectRow(int row)
{
    selectPrice.accept(data.value()[row]);
    reloadData();
}

void MMMobileRechargeCollectionView::collectionViewDidSelectItemAtIndexPath(UICollectionView&,
    const IndexPath& indexPath)
{
    selectRow(indexPath.item());
}
