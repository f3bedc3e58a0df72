#include "app/Class/Buy/MMProductListImageCollectionViewLayout.h"

#include "app/Expand/MMMetrics.h"

std::shared_ptr<MMProductListImageCollectionViewLayout> MMProductListImageCollectionViewLayout::create()
{
    return std::make_shared<MMProductListImageCollectionViewLayout>();
}

MMProductListImageCollectionViewLayout::MMProductListImageCollectionViewLayout()
{
    setItemSize({ kScreenWidth(), kScreenHeight() });
    setMinimumLineSpacing(0);
    setMinimumInteritemSpacing(0);
    setSectionInset({});
    setScrollDirection(UICollectionViewScrollDirection::Horizontal);
}
