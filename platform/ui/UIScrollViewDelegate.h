#pragma once

#include "platform/ui/Geometry.h"

#include <memory>

class UIScrollView;
class UIView;

// What a scroll view tells its delegate, in the platform's order: a drag is will-begin-dragging,
// did-scroll for each move, will-end-dragging (which may change where the content comes to rest),
// did-end-dragging, and when the content still moves afterwards will-begin-decelerating, did-scroll
// and did-end-decelerating. An animated programmatic scroll ends with did-end-scrolling-animation.
// Held weakly by the scroll view. Table and collection delegates derive from it (virtually, so one
// object can serve both kinds).
class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewWillBeginDragging(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewWillEndDragging(UIScrollView& /*scrollView*/, CGPoint /*velocity*/,
                                           CGPoint& /*targetContentOffset*/)
    {
    }
    virtual void scrollViewDidEndDragging(UIScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndScrollingAnimation(UIScrollView& /*scrollView*/) {}
    // The view that zooming scales; none (the default) turns zooming off.
    virtual std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView& /*scrollView*/) { return nullptr; }
    virtual void scrollViewDidZoom(UIScrollView& /*scrollView*/) {}
    virtual void scrollViewDidEndZooming(UIScrollView& /*scrollView*/, UIView* /*view*/, CGFloat /*scale*/) {}
};
