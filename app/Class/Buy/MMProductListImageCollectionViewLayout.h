#pragma once

#include <memory>

#include "platform/ui/UICollectionViewFlowLayout.h"

// The layout of a product's picture strip in the goods-list image browser: one screen-sized page
// per picture, side by side, without spacing or insets.
class MMProductListImageCollectionViewLayout : public UICollectionViewFlowLayout {
public:
    static std::shared_ptr<MMProductListImageCollectionViewLayout> create();
    MMProductListImageCollectionViewLayout();
};
