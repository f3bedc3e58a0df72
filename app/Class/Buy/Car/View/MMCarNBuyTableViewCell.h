#pragma once

#include "app/Class/Buy/Car/View/CartRowCell.h"

// The cart row of an entry without a scale: the title alone, in lines 12 points apart. Built by
// the interface file "MMCarNBuyTableViewCell", also its reuse identifier.
class MMCarNBuyTableViewCell : public CartRowCell {
public:
    static constexpr const char* interfaceName = "MMCarNBuyTableViewCell";
    static void registerInterface();

    explicit MMCarNBuyTableViewCell(const CGRect& frame = CGRectZero);

protected:
    void showTitle() override;
};
