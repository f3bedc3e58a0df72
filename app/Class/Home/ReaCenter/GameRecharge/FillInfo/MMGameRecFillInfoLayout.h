#pragma once

#include "platform/ui/UICollectionViewFlowLayout.h"

// The flow of the game-card amounts: three cells to a line, 55 high with 15 between them and 15
// at the sides, so a line with its spacing takes 70 points. Made by the form's interface file.
class MMGameRecFillInfoLayout : public UICollectionViewFlowLayout {
public:
    static constexpr CGFloat lineHeight = 70;

    MMGameRecFillInfoLayout();
};
