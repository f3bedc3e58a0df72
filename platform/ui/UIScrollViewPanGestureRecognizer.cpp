#include "platform/ui/UIScrollViewPanGestureRecognizer.h"

#include "platform/ui/UIScrollView.h"

#include <cmath>

UIScrollViewPanGestureRecognizer::UIScrollViewPanGestureRecognizer(UIScrollView& scrollView)
    : UIPanGestureRecognizer([](UIGestureRecognizer& recognizer) {
          auto& pan = static_cast<UIScrollViewPanGestureRecognizer&>(recognizer);
          if (pan.scrollView_)
              pan.scrollView_->handlePan(pan);
      }),
      scrollView_(&scrollView)
{
}

void UIScrollViewPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    if (!scrollView_) {
        setState(UIGestureRecognizerState::Failed);
        return;
    }
    if (state() == UIGestureRecognizerState::Possible) {
        const CGPoint travel = translationInView(nullptr);
        if (std::hypot(travel.x, travel.y) >= hysteresis) {
            const bool mostlyHorizontal = std::abs(travel.x) > std::abs(travel.y);
            const bool canMove = mostlyHorizontal ? scrollView_->canScrollHorizontally() : scrollView_->canScrollVertically();
            if (!canMove) {
                setState(UIGestureRecognizerState::Failed);
                return;
            }
        }
    }
    UIPanGestureRecognizer::touchesMoved(touches, event);
}
