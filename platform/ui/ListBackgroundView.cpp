#include "platform/ui/ListBackgroundView.h"

#include "platform/ui/UIView.h"

void ListBackgroundView::set(UIView& list, const std::shared_ptr<UIView>& view)
{
    if (view_)
        view_->removeFromSuperview();
    view_ = view;
    if (view)
        list.insertSubview(view, 0);
    list.setNeedsLayout();
}

void ListBackgroundView::layout(UIView& list, const CGRect& visible) const
{
    if (!view_)
        return;
    view_->setFrame(visible);
    if (list.subviews().front() != view_)
        list.sendSubviewToBack(view_.get());
}
