#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

// Frames, bounds, conversions between coordinate spaces, and hit testing.

// --- Geometry ---

void UIView::setFrame(const CGRect& frame)
{
    if (frame == frame_)
        return;
    const bool resized = frame.size != frame_.size;
    frame_ = frame;
    if (resized)
        setNeedsLayout();
    setNeedsDisplay();
    if (auto parent = superview())
        parent->setNeedsDisplay();
}

void UIView::setBounds(const CGRect& bounds)
{
    const CGPoint keepCenter = center();
    boundsOrigin_ = bounds.origin;
    setFrame({keepCenter.x - bounds.size.width / 2, keepCenter.y - bounds.size.height / 2, bounds.size.width,
              bounds.size.height});
    setNeedsDisplay();
}

void UIView::setCenter(CGPoint center)
{
    setFrame({center.x - frame_.size.width / 2, center.y - frame_.size.height / 2, frame_.size.width, frame_.size.height});
}

CGPoint UIView::convertToRoot(CGPoint point) const
{
    for (const UIView* v = this;; ) {
        auto parent = v->superview_.lock();
        if (!parent)
            return point;
        point = point - v->boundsOrigin_ + v->frame_.origin;
        v = parent.get();
    }
}

CGPoint UIView::convertFromRoot(CGPoint point) const
{
    for (const UIView* v = this;; ) {
        auto parent = v->superview_.lock();
        if (!parent)
            return point;
        point = point - v->frame_.origin + v->boundsOrigin_;
        v = parent.get();
    }
}

CGPoint UIView::convertPointToScreen(CGPoint point) const
{
    const UIView* root = this;
    while (auto parent = root->superview_.lock())
        root = parent.get();
    return convertToRoot(point) - root->boundsOrigin_ + root->frame_.origin;
}

CGPoint UIView::convertPointFromScreen(CGPoint point) const
{
    const UIView* root = this;
    while (auto parent = root->superview_.lock())
        root = parent.get();
    return convertFromRoot(point - root->frame_.origin + root->boundsOrigin_);
}

namespace {

const UIView* rootOf(const UIView* view)
{
    while (auto parent = view->superview())
        view = parent.get();
    return view;
}

} // namespace

CGPoint UIView::convertPointToView(CGPoint point, const UIView* view) const
{
    if (!view)
        return convertToRoot(point);
    if (rootOf(view) == rootOf(this))
        return view->convertFromRoot(convertToRoot(point));
    return view->convertPointFromScreen(convertPointToScreen(point));
}

CGPoint UIView::convertPointFromView(CGPoint point, const UIView* view) const
{
    if (!view)
        return convertFromRoot(point);
    return view->convertPointToView(point, this);
}

CGRect UIView::convertRectToView(const CGRect& rect, const UIView* view) const
{
    const CGRect r = rect.standardized();
    return {convertPointToView(r.origin, view), r.size};
}

CGRect UIView::convertRectFromView(const CGRect& rect, const UIView* view) const
{
    const CGRect r = rect.standardized();
    return {convertPointFromView(r.origin, view), r.size};
}

// --- Hit testing ---

std::shared_ptr<UIView> UIView::hitTest(CGPoint point, const UIEvent* event)
{
    if (!takesTouches() || !pointInside(point, event))
        return nullptr;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const UIView& child = **it;
        const CGPoint inChild = point - child.frame_.origin + child.boundsOrigin_;
        if (auto hit = (*it)->hitTest(inChild, event))
            return hit;
    }
    return std::static_pointer_cast<UIView>(weak_from_this().lock());
}

bool UIView::takesTouchesOnScreen() const
{
    const UIView* ancestor = this;
    std::shared_ptr<UIView> holder;
    while (ancestor && ancestor->takesTouches()) {
        if (dynamic_cast<const UIWindow*>(ancestor))
            return true;
        holder = ancestor->superview();
        ancestor = holder.get();
    }
    return false;
}

bool UIView::pointInside(CGPoint point, const UIEvent*) const { return bounds().contains(point); }

