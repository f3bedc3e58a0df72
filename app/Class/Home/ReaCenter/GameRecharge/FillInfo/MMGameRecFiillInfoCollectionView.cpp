#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/UILabel.h"

MMGameRecFiillInfoCollectionView::MMGameRecFiillInfoCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
{
}

void MMGameRecFiillInfoCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMGameRecFiillInfoCollectionView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    setBackgroundColor(UIColor::white());
    setScrollEnabled(false);
    registerNibForCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
        MMMobileRechargeCollectionViewCell::interfaceName);
}

int MMGameRecFiillInfoCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

std::shared_ptr<UICollectionViewCell> MMGameRecFiillInfoCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView& collectionView, const IndexPath& indexPath)
{
    return configureCell(collectionView, indexPath);
}

std::shared_ptr<UICollectionViewCell> MMGameRecFiillInfoCollectionView::configureCell(UICollectionView& collectionView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMMobileRechargeCollectionViewCell>(
        collectionView.dequeueReusableCellWithReuseIdentifier(MMMobileRechargeCollectionViewCell::interfaceName,
            indexPath));
    if (!cell)
        return nullptr;
    const JSON row = data[indexPath.item()];
    if (auto title = cell->titleLabel.lock())
        title->setText(faceValueText(decimalValue(row["marketPrice"])));
    if (auto content = cell->contentLabel.lock()) {
        content->setText(salePriceText(decimalValue(row["price"])));
        content->setTextColor(kTextMediumColor());
    }
    if (selectPrice.value() == row)
        cell->showSelectedLook();
    return cell;
}

void MMGameRecFiillInfoCollectionView::selectRow(int row)
{
    selectPrice.accept(data[row]);
    reloadData();
}

void MMGameRecFiillInfoCollectionView::collectionViewDidSelectItemAtIndexPath(UICollectionView&,
    const IndexPath& indexPath)
{
    selectRow(indexPath.item());
}
