#include "platform/ui/UISwipeGestureRecognizer.h"

#include <cmath>

std::shared_ptr<UISwipeGestureRecognizer> UISwipeGestureRecognizer::create(Action action)
{
    return std::make_shared<UISwipeGestureRecognizer>(std::move(action));
}

void UISwipeGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent*)
{
    if (state() == UIGestureRecognizerState::Possible && touches().size() == 1)
        start_ = screenLocation();
}

void UISwipeGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent*)
{
    if (state() == UIGestureRecognizerState::Possible)
        evaluate(screenLocation() - start_);
}

void UISwipeGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent*)
{
    if (state() == UIGestureRecognizerState::Possible && !evaluate(screenLocation() - start_))
        setState(UIGestureRecognizerState::Failed);
}

bool UISwipeGestureRecognizer::evaluate(CGPoint travel)
{
    const CGFloat across = std::abs(travel.x);
    const CGFloat down = std::abs(travel.y);
    const CGFloat along = std::max(across, down);
    if (along < minimumDistance)
        return false;
    const unsigned moved = across >= down
                               ? (travel.x > 0 ? UISwipeGestureRecognizerDirectionRight : UISwipeGestureRecognizerDirectionLeft)
                               : (travel.y > 0 ? UISwipeGestureRecognizerDirectionDown : UISwipeGestureRecognizerDirectionUp);
    // A stroke more than about 27° off its main axis is not a straight swipe.
    const bool straight = std::min(across, down) <= along / 2;
    setState((direction_ & moved) && straight ? UIGestureRecognizerState::Recognized : UIGestureRecognizerState::Failed);
    return true;
}
