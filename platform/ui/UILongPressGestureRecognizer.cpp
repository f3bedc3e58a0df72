#include "platform/ui/UILongPressGestureRecognizer.h"

#include "platform/dispatch/DispatchQueue.h"

#include <cmath>

std::shared_ptr<UILongPressGestureRecognizer> UILongPressGestureRecognizer::create(Action action)
{
    return std::make_shared<UILongPressGestureRecognizer>(std::move(action));
}

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*)
{
    if (state() != UIGestureRecognizerState::Possible)
        return;
    start_ = screenLocation();
    const unsigned generation = ++pressGeneration_;
    std::weak_ptr<UIGestureRecognizer> weakSelf = weak_from_this();
    DispatchQueue::main().asyncAfter(minimumPressDuration_, [weakSelf, generation] {
        if (auto self = std::static_pointer_cast<UILongPressGestureRecognizer>(weakSelf.lock()))
            self->pressDurationElapsed(generation);
    });
}

void UILongPressGestureRecognizer::pressDurationElapsed(unsigned generation)
{
    if (generation != pressGeneration_ || state() != UIGestureRecognizerState::Possible || touches().empty())
        return;
    setState(UIGestureRecognizerState::Began);
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*)
{
    if (state() == UIGestureRecognizerState::Possible) {
        const CGPoint travel = screenLocation() - start_;
        if (std::hypot(travel.x, travel.y) > allowableMovement_)
            setState(UIGestureRecognizerState::Failed);
    } else {
        setState(UIGestureRecognizerState::Changed);
    }
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    setState(state() == UIGestureRecognizerState::Possible ? UIGestureRecognizerState::Failed
                                                           : UIGestureRecognizerState::Ended);
}

void UILongPressGestureRecognizer::resetGesture() { ++pressGeneration_; }
