/*
 * Fills the phone denomination cells from two relays. The price list in data gives the rows and
 * their face values. The lookup in phoneInfo gives each row's sale price at the same index. A new
 * value in either relay reloads the whole grid.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"
#include "app/Class/Home/ReaCenter/RechargeAmounts.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMMobileRechargeCollectionView::MMMobileRechargeCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : RechargeAmountGrid(frame, std::move(layout))
{
}

void MMMobileRechargeCollectionView::didCreate()
{
    RechargeAmountGrid::didCreate();
    auto self = std::static_pointer_cast<MMMobileRechargeCollectionView>(sharedView());
    const auto reload = [](MMMobileRechargeCollectionView& grid, const JSON&) { grid.reloadData(); };
    disposeBag_.insert(data.subscribeWeak(self, reload));
    disposeBag_.insert(phoneInfo.subscribeWeak(self, reload));
}

void MMMobileRechargeCollectionView::fillCell(MMMobileRechargeCollectionViewCell& cell, const JSON& row, int item)
{
    auto title = cell.titleLabel.lock();
    auto content = cell.contentLabel.lock();
    auto top = cell.topHeight.lock();
    if (title)
        title->setText(faceValueText(yuanFromFen(row["price"])));
    // A null lookup means the number is not looked up yet, so the title stays at the top and the
    // second line is empty. After a lookup the title moves down 3 points, and element item of the
    // lookup is read, which holds only while the lookup's order matches the price list.
    const bool lookedUp = !phoneInfo.value().isMissingOrNull();
    if (top)
        top->setConstant(lookedUp ? 3 : 0);
    if (content)
        content->setText(lookedUp ? salePriceText(yuanFromFen(phoneInfo.value()[item]["returnPrice"])) : "");
}
