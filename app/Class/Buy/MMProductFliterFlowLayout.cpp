#include "app/Class/Buy/MMProductFliterFlowLayout.h"

#include "app/Expand/MMMetrics.h"

MMProductFliterFlowLayout::MMProductFliterFlowLayout()
{
    setMinimumLineSpacing(10);
    setMinimumInteritemSpacing(10);
    setSectionInset(UIEdgeInsets { 10, 15, 10, 15 });
    setHeaderReferenceSize(CGSize { kScreenWidth(), 30 });
    setFooterReferenceSize(CGSize { kScreenWidth(), 0.5 });
}
