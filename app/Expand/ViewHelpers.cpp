#include "app/Expand/ViewHelpers.h"

#include "platform/ui/UIView.h"

void roundCorners(const std::weak_ptr<UIView>& view, CGFloat radius)
{
    if (auto shown = view.lock()) {
        shown->layer().setCornerRadius(radius);
        shown->setClipsToBounds(true);
    }
}
