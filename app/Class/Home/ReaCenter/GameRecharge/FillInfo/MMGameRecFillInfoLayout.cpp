#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoLayout.h"

#include "app/Expand/MMMetrics.h"

MMGameRecFillInfoLayout::MMGameRecFillInfoLayout()
{
    setSectionInset(UIEdgeInsets { 0, 15, 15, 15 });
    setMinimumLineSpacing(15);
    setMinimumInteritemSpacing(15);
    setItemSize(CGSize { (kScreenWidth() - 60 - 3) / 3, 55 });
}
