#include "app/Class/Buy/MMProductFliterCollectionFooterReusableView.h"

#include "app/Expand/MMColors.h"

MMProductFliterCollectionFooterReusableView::MMProductFliterCollectionFooterReusableView(const CGRect& frame)
    : UICollectionReusableView(frame)
{
    setBackgroundColor(kSeparatorGrayColor());
}
