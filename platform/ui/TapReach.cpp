#include "platform/ui/TapReach.h"

#include "platform/ui/ProgressHUD.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIControl.h"

std::optional<CGPoint> tapPointOnScreen(const UIView& view)
{
    if (!view.window())
        return std::nullopt;
    // Touches outside a superview's bounds miss what it holds.
    CGRect visible = view.bounds();
    for (auto ancestor = view.superview(); ancestor; ancestor = ancestor->superview())
        visible = visible.intersection(view.convertRectFromView(ancestor->bounds(), ancestor.get()));
    if (visible.isEmpty())
        return std::nullopt;
    return view.convertPointToScreen(visible.center());
}

bool wouldTakeTap(const UIView& view)
{
    if (!view.takesTouchesOnScreen())
        return false;
    if (const auto* control = dynamic_cast<const UIControl*>(&view); control && !control->isEnabled())
        return false;
    const auto point = tapPointOnScreen(view);
    if (!point)
        return false;
    const auto hit = UIApplication::shared().hitTest(*point);
    if (!hit || !hit->isDescendantOfView(&view))
        return false;
    for (auto covering = hit; covering.get() != &view; covering = covering->superview())
        if (dynamic_cast<const ProgressHUD*>(covering.get()))
            return false;
    return true;
}
