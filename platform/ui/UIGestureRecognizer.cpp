#include "platform/ui/UIGestureRecognizer.h"

#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {

bool isActive(UIGestureRecognizerState state)
{
    return state == UIGestureRecognizerState::Possible || state == UIGestureRecognizerState::Began ||
           state == UIGestureRecognizerState::Changed;
}

} // namespace

UIGestureRecognizer::UIGestureRecognizer(Action action)
{
    if (action)
        actions_.push_back(std::move(action));
}

void UIGestureRecognizer::addTarget(Action action)
{
    if (action)
        actions_.push_back(std::move(action));
}

void UIGestureRecognizer::setEnabled(bool enabled)
{
    if (!enabled && (state_ == UIGestureRecognizerState::Began || state_ == UIGestureRecognizerState::Changed))
        setState(UIGestureRecognizerState::Cancelled);
    else if (!enabled && state_ == UIGestureRecognizerState::Possible && !touches_.empty())
        state_ = UIGestureRecognizerState::Failed;
    enabled_ = enabled;
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const
{
    if (view)
        return view->convertPointFromScreen(lastLocation_);
    auto ownView = view_.lock();
    auto window = ownView ? ownView->window() : nullptr;
    return window ? window->convertPointFromScreen(lastLocation_) : lastLocation_;
}

void UIGestureRecognizer::setDeliveryHooks(std::function<bool(UIGestureRecognizer&)> mayBegin,
                                           std::function<void(UIGestureRecognizer&)> didBegin)
{
    mayBegin_ = std::move(mayBegin);
    didBegin_ = std::move(didBegin);
}

bool UIGestureRecognizer::shouldReceiveTouch(UITouch& touch)
{
    if (!enabled_)
        return false;
    auto currentDelegate = delegate_.lock();
    return !currentDelegate || currentDelegate->gestureRecognizerShouldReceiveTouch(*this, touch);
}

void UIGestureRecognizer::trackTouches(const UITouchSet& touches, bool add)
{
    for (const auto& touch : touches) {
        auto found = std::find(touches_.begin(), touches_.end(), touch);
        if (add && found == touches_.end())
            touches_.push_back(touch);
        if (!add && found != touches_.end())
            touches_.erase(found);
    }
    const UITouchSet& located = touches_.empty() ? touches : touches_;
    if (located.empty())
        return;
    CGPoint sum;
    for (const auto& touch : located)
        sum = sum + touch->screenLocation();
    lastLocation_ = {sum.x / static_cast<CGFloat>(located.size()), sum.y / static_cast<CGFloat>(located.size())};
}

void UIGestureRecognizer::deliverTouchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (!enabled_ || !isActive(state_))
        return;
    trackTouches(touches, true);
    touchesBegan(touches, event);
}

void UIGestureRecognizer::deliverTouchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    if (!enabled_ || !isActive(state_))
        return;
    trackTouches(touches, true);
    touchesMoved(touches, event);
}

void UIGestureRecognizer::deliverTouchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    if (!enabled_ || !isActive(state_))
        return;
    trackTouches(touches, true);
    touchesEnded(touches, event);
    trackTouches(touches, false);
}

void UIGestureRecognizer::deliverTouchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    if (!isActive(state_))
        return;
    touchesCancelled(touches, event);
    trackTouches(touches, false);
}

void UIGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent*)
{
    if (state_ == UIGestureRecognizerState::Possible)
        setState(UIGestureRecognizerState::Failed);
    else
        setState(UIGestureRecognizerState::Cancelled);
}

void UIGestureRecognizer::failIfPossible()
{
    if (state_ == UIGestureRecognizerState::Possible)
        state_ = UIGestureRecognizerState::Failed;
}

void UIGestureRecognizer::reset()
{
    state_ = UIGestureRecognizerState::Possible;
    touches_.clear();
    resetGesture();
}

bool UIGestureRecognizer::hasRecognized() const
{
    return state_ == UIGestureRecognizerState::Began || state_ == UIGestureRecognizerState::Changed ||
           state_ == UIGestureRecognizerState::Ended;
}

UIGestureRecognizerState UIGestureRecognizer::setState(UIGestureRecognizerState state)
{
    const bool starts = state_ == UIGestureRecognizerState::Possible &&
                        (state == UIGestureRecognizerState::Began || state == UIGestureRecognizerState::Ended);
    if (starts) {
        auto currentDelegate = delegate_.lock();
        if ((currentDelegate && !currentDelegate->gestureRecognizerShouldBegin(*this)) || (mayBegin_ && !mayBegin_(*this))) {
            state_ = UIGestureRecognizerState::Failed;
            return state_;
        }
    }
    state_ = state;
    if (state == UIGestureRecognizerState::Possible || state == UIGestureRecognizerState::Failed)
        return state_;
    // Targets may remove the recogniser from its view; stay alive until they return.
    const auto keep = weak_from_this().lock();
    if (starts && didBegin_)
        didBegin_(*this);
    const auto actions = actions_;
    for (const auto& action : actions)
        action(*this);
    return state_;
}
