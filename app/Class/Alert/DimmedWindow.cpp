#include "app/Class/Alert/DimmedWindow.h"

#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

void dimAsAlertWindow(UIWindow& window)
{
    window.setWindowLevel(UIWindowLevelAlert);
    window.setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
}

bool touchIsOutsidePanel(const UITouchSet& touches, UIView& window, const std::shared_ptr<UIView>& panel)
{
    if (touches.empty() || !touches.front())
        return false;
    const CGPoint point = touches.front()->locationInView(&window);
    return !panel || !panel->frame().contains(point);
}
