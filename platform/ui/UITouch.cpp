#include "platform/ui/UITouch.h"

#include "platform/ui/UIWindow.h"

UITouch::UITouch(CGPoint screenLocation, double timestamp)
    : location_(screenLocation), previousLocation_(screenLocation), timestamp_(timestamp)
{
}

CGPoint UITouch::convertToView(CGPoint screenPoint, const UIView* view) const
{
    if (view)
        return view->convertPointFromScreen(screenPoint);
    if (auto touchWindow = window())
        return touchWindow->convertPointFromScreen(screenPoint);
    return screenPoint;
}

CGPoint UITouch::locationInView(const UIView* view) const { return convertToView(location_, view); }

CGPoint UITouch::previousLocationInView(const UIView* view) const { return convertToView(previousLocation_, view); }

void UITouch::update(UITouchPhase phase, CGPoint screenLocation, double timestamp)
{
    phase_ = phase;
    previousLocation_ = location_;
    location_ = screenLocation;
    timestamp_ = timestamp;
}

void UITouch::setView(const std::shared_ptr<UIView>& view) { view_ = view; }

void UITouch::setWindow(const std::shared_ptr<UIWindow>& window) { window_ = window; }
