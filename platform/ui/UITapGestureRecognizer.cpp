#include "platform/ui/UITapGestureRecognizer.h"

#include "platform/foundation/Clock.h"

#include <cmath>

namespace {

CGFloat distance(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

std::shared_ptr<UITapGestureRecognizer> UITapGestureRecognizer::create(Action action)
{
    return std::make_shared<UITapGestureRecognizer>(std::move(action));
}

void UITapGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // A further tap of a multi-tap must come soon and near the first one.
    if (tapsSoFar_ > 0 && Clock::current().now() - lastTapEnd_ > maximumTapInterval)
        tapsSoFar_ = 0;
    if (tapsSoFar_ == 0)
        start_ = screenLocation();
    else if (distance(screenLocation(), start_) > allowableMovement)
        setState(UIGestureRecognizerState::Failed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*)
{
    if (distance(screenLocation(), start_) > allowableMovement)
        setState(UIGestureRecognizerState::Failed);
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    ++tapsSoFar_;
    lastTapEnd_ = Clock::current().now();
    if (tapsSoFar_ >= tapsRequired_)
        setState(UIGestureRecognizerState::Recognized);
}

void UITapGestureRecognizer::resetGesture() { tapsSoFar_ = 0; }
