#include "app/Expand/MMBaseTableView.h"

#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIImage.h"

std::shared_ptr<MMBaseTableView> MMBaseTableView::create(const CGRect& frame, UITableViewStyle style)
{
    return UIView::make<MMBaseTableView>(frame, style);
}

MMBaseTableView::MMBaseTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMBaseTableView::didCreate()
{
    UITableView::didCreate();
    setupNoDataView();
}

void MMBaseTableView::setupNoDataView()
{
    nodataView
        = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "点击重试", {}, "点击重试", false, 0);
    setBackgroundView(nodataView);
    nodataView->setHidden(true);
}
