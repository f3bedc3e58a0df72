#pragma once

#include "platform/ui/UIPanGestureRecognizer.h"

class UIScrollView;

// A scroll view's own drag recogniser. It only starts for a movement along an axis its scroll view
// can scroll, so a sideways drag on a vertical list reaches a horizontal pager around it.
class UIScrollViewPanGestureRecognizer : public UIPanGestureRecognizer {
public:
    explicit UIScrollViewPanGestureRecognizer(UIScrollView& scrollView);
    // The scroll view is going away; the recogniser (possibly still held by a touch in progress)
    // then does nothing.
    void detachScrollView() { scrollView_ = nullptr; }

protected:
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;

private:
    UIScrollView* scrollView_;
};
