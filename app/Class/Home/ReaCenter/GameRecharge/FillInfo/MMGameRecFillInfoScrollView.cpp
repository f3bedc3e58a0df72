#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoScrollView.h"

#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"

MMGameRecFillInfoScrollView::MMGameRecFillInfoScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

void MMGameRecFillInfoScrollView::didCreate()
{
    UIScrollView::didCreate();
    loadContentView();
}

void MMGameRecFillInfoScrollView::loadContentView()
{
    contentView = InterfaceRegistry::shared()
                      .load(MMGameRecFillInfoContectView::interfaceName)
                      .first<MMGameRecFillInfoContectView>();
    if (!contentView)
        return;
    ScrollContentView::embed(*this, contentView, kScreenWidth());
    contentView->setupViews();
}
