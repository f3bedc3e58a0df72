#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/UILabel.h"

MMGameRecFiillInfoCollectionView::MMGameRecFiillInfoCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : RechargeAmountGrid(frame, std::move(layout))
{
}

void MMGameRecFiillInfoCollectionView::didCreate()
{
    RechargeAmountGrid::didCreate();
    setScrollEnabled(false);
}

void MMGameRecFiillInfoCollectionView::fillCell(MMMobileRechargeCollectionViewCell& cell, const JSON& row, int)
{
    if (auto title = cell.titleLabel.lock())
        title->setText(faceValueText(decimalValue(row["marketPrice"])));
    if (auto content = cell.contentLabel.lock()) {
        content->setText(salePriceText(decimalValue(row["price"])));
        content->setTextColor(kTextMediumColor());
    }
}
