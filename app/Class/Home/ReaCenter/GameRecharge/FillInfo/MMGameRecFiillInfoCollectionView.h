#pragma once

#include <memory>

#include "app/Class/Home/ReaCenter/MobileRecharge/RechargeAmountGrid.h"

// The grid of a game's top-up amounts on the card order form: one amount cell per price row, its
// face value ("marketPrice") over its selling price ("price"), the chosen row drawn blue with a
// tick. A tap chooses a row (`selectPrice`). Made by the form's interface file.
class MMGameRecFiillInfoCollectionView : public RechargeAmountGrid {
public:
    MMGameRecFiillInfoCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    // The price rows (an array).
    JSON data = JSON::null();

    void didCreate() override;

protected:
    const JSON& amountRows() const override { return data; }
    void fillCell(MMMobileRechargeCollectionViewCell& cell, const JSON& row, int item) override;
};
