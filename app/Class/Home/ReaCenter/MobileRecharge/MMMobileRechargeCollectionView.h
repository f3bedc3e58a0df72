#pragma once

#include <memory>

#include "app/Class/Home/ReaCenter/MobileRecharge/RechargeAmountGrid.h"
#include "platform/rx/DisposeBag.h"

// The denomination grid of the phone page: one amount cell per row of the price list, its face
// value ("price", in fen) and, once the number has been looked up, its sale price ("returnPrice"
// of the lookup's element at the same position). A tap chooses a row (`selectPrice`). Made in code
// only; it reloads on every new price list and lookup.
class MMMobileRechargeCollectionView : public RechargeAmountGrid {
public:
    MMMobileRechargeCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::BehaviorRelay<JSON> phoneInfo { JSON::null() };

    void didCreate() override;

protected:
    const JSON& amountRows() const override { return data.value(); }
    void fillCell(MMMobileRechargeCollectionViewCell& cell, const JSON& row, int item) override;

private:
    rx::DisposeBag disposeBag_;
};
