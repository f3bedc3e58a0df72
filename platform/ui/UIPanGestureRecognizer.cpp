#include "platform/ui/UIPanGestureRecognizer.h"

#include "platform/foundation/Clock.h"

#include <cmath>

std::shared_ptr<UIPanGestureRecognizer> UIPanGestureRecognizer::create(Action action)
{
    return std::make_shared<UIPanGestureRecognizer>(std::move(action));
}

CGPoint UIPanGestureRecognizer::translationInView(const UIView*) const { return screenLocation() - startScreen_; }

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView*)
{
    startScreen_ = screenLocation() - translation;
}

CGPoint UIPanGestureRecognizer::velocityInView(const UIView*) const { return velocityScreen_; }

void UIPanGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*)
{
    if (state() != UIGestureRecognizerState::Possible)
        return;
    startScreen_ = previousScreen_ = screenLocation();
    previousTime_ = Clock::current().now();
    velocityScreen_ = {};
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*)
{
    const CGPoint location = screenLocation();
    const double now = Clock::current().now();
    // Velocity of the latest movement; moves at the same instant keep the last known one.
    if (now > previousTime_) {
        const double elapsed = now - previousTime_;
        velocityScreen_ = {(location.x - previousScreen_.x) / elapsed, (location.y - previousScreen_.y) / elapsed};
    }
    previousScreen_ = location;
    previousTime_ = now;
    if (state() != UIGestureRecognizerState::Possible) {
        setState(UIGestureRecognizerState::Changed);
        return;
    }
    const CGPoint travel = location - startScreen_;
    if (std::hypot(travel.x, travel.y) >= hysteresis)
        setState(UIGestureRecognizerState::Began);
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    setState(state() == UIGestureRecognizerState::Possible ? UIGestureRecognizerState::Failed
                                                           : UIGestureRecognizerState::Ended);
}

void UIPanGestureRecognizer::resetGesture()
{
    velocityScreen_ = {};
}
