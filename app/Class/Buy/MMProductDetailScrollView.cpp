/*
 * Prepares the goods detail's scroll view once created: no bounce, no indicator, then the content
 * view loaded by its interface name, embedded at the screen's width and made its own carousel's
 * delegate. The interface must be registered first; if the load yields no content view, nothing is
 * embedded.
 */
#include "app/Class/Buy/MMProductDetailScrollView.h"

#include "app/Class/Buy/MMProductDetailContentView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"

MMProductDetailScrollView::MMProductDetailScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

void MMProductDetailScrollView::didCreate()
{
    UIScrollView::didCreate();
    setBounces(false);
    setShowsVerticalScrollIndicator(false);
    setupContentView();
}

void MMProductDetailScrollView::setupContentView()
{
    contentView = InterfaceRegistry::shared()
                      .load(MMProductDetailContentView::interfaceName)
                      .last<MMProductDetailContentView>();
    if (!contentView)
        return;
    ScrollContentView::embed(*this, contentView, kScreenWidth());
    if (auto carousel = contentView->carouseView.lock())
        carousel->delegate = contentView;
}
