#pragma once

#include "app/Class/Buy/MMSellHotCollectionViewCell.h"

// A hot game on the home screen: its icon above its name. Setting `model` shows the row. Built by
// the interface file "MMHomeCollectionViewCell" (also its reuse identifier).
class MMHomeCollectionViewCell : public MMSellHotCollectionViewCell {
public:
    static constexpr const char* homeInterfaceName = "MMHomeCollectionViewCell";
    static void registerHomeInterface();

    explicit MMHomeCollectionViewCell(const CGRect& frame = CGRectZero);

    void setModel(const JSON& row);
};
