#pragma once

#include "platform/ui/UICollectionViewFlowLayout.h"

// The filter panel's layout: 10-point spacing, sections inset 10 by 15, a 30-point header and a
// hairline footer across the screen.
class MMProductFliterFlowLayout : public UICollectionViewFlowLayout {
public:
    MMProductFliterFlowLayout();
};
