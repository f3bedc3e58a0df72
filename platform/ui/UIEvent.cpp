#include "platform/ui/UIEvent.h"

#include "platform/ui/UITouch.h"

UITouchSet UIEvent::touchesForView(const UIView* view) const
{
    UITouchSet result;
    for (const auto& touch : touches_)
        if (touch->view().get() == view)
            result.push_back(touch);
    return result;
}
