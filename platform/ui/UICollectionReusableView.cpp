#include "platform/ui/UICollectionReusableView.h"

std::shared_ptr<UICollectionReusableView> UICollectionReusableView::create(const CGRect& frame)
{
    return UIView::make<UICollectionReusableView>(frame);
}
