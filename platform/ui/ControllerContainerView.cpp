#include "platform/ui/ControllerContainerView.h"

std::shared_ptr<ControllerContainerView> ControllerContainerView::create(const CGRect& frame, Layout layout)
{
    return std::make_shared<ControllerContainerView>(frame, std::move(layout));
}

ControllerContainerView::ControllerContainerView(const CGRect& frame, Layout layout)
    : UIView(frame)
    , layout_(std::move(layout))
{
}

void ControllerContainerView::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    setNeedsLayout();
}

void ControllerContainerView::layoutSubviews()
{
    if (layout_)
        layout_();
}
