#pragma once

#include "platform/ui/UICollectionReusableView.h"

// The hairline under each section of the filter panel. Made in code only.
class MMProductFliterCollectionFooterReusableView : public UICollectionReusableView {
public:
    explicit MMProductFliterCollectionFooterReusableView(const CGRect& frame = CGRectZero);
};
