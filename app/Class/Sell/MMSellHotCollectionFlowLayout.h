#pragma once

#include <memory>

#include "platform/ui/UICollectionViewFlowLayout.h"

// The grid of hot games: four icons a row, each (screen width − 16) / 4 wide and 95 high, rows
// 10 apart inside 15 points above and below. The hot-games rows of the game pickers use it.
class MMSellHotCollectionFlowLayout : public UICollectionViewFlowLayout {
public:
    static constexpr CGFloat itemHeight = 95;
    static std::shared_ptr<MMSellHotCollectionFlowLayout> create();
    MMSellHotCollectionFlowLayout();
};
