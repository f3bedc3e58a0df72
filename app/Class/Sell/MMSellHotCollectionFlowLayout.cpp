#include "app/Class/Sell/MMSellHotCollectionFlowLayout.h"

#include "app/Expand/MMMetrics.h"

std::shared_ptr<MMSellHotCollectionFlowLayout> MMSellHotCollectionFlowLayout::create()
{
    return std::make_shared<MMSellHotCollectionFlowLayout>();
}

MMSellHotCollectionFlowLayout::MMSellHotCollectionFlowLayout()
{
    setSectionInset({ 15, 0, 15, 0 });
    setMinimumLineSpacing(10);
    setMinimumInteritemSpacing(0);
    setItemSize({ (kScreenWidth() - 16) * 0.25, itemHeight });
}
