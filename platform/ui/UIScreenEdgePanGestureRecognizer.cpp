#include "platform/ui/UIScreenEdgePanGestureRecognizer.h"

#include "platform/ui/UIView.h"

#include <cmath>

std::shared_ptr<UIScreenEdgePanGestureRecognizer> UIScreenEdgePanGestureRecognizer::create(Action action)
{
    return std::make_shared<UIScreenEdgePanGestureRecognizer>(std::move(action));
}

void UIScreenEdgePanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    UIPanGestureRecognizer::touchesBegan(touches, event);
    const auto owner = view();
    const bool allowed = !beginCondition_ || beginCondition_();
    if (state() == UIGestureRecognizerState::Possible
        && (!allowed || !owner || locationInView(owner.get()).x > edgeWidth))
        setState(UIGestureRecognizerState::Failed);
}

void UIScreenEdgePanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    if (state() == UIGestureRecognizerState::Possible) {
        const CGPoint travel = translationInView(nullptr);
        if (std::hypot(travel.x, travel.y) >= hysteresis && std::abs(travel.y) > std::abs(travel.x)) {
            setState(UIGestureRecognizerState::Failed);
            return;
        }
    }
    UIPanGestureRecognizer::touchesMoved(touches, event);
}
