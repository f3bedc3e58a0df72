#include "platform/ui/UIControl.h"

#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <algorithm>

std::shared_ptr<UIControl> UIControl::create(const CGRect& frame) { return std::make_shared<UIControl>(frame); }

UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

void UIControl::setStateFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    stateDidChange();
    setNeedsDisplay();
}

void UIControl::setEnabled(bool enabled)
{
    if (!enabled && tracking_) {
        // A control disabled under the finger stops tracking; the lift then sends nothing.
        tracking_ = false;
        touchInside_ = false;
        setHighlighted(false);
    }
    setStateFlag(enabled_, enabled);
}

void UIControl::setSelected(bool selected) { setStateFlag(selected_, selected); }

void UIControl::setHighlighted(bool highlighted) { setStateFlag(highlighted_, highlighted); }

UIControlState UIControl::state() const
{
    auto state = UIControlState::Normal;
    if (highlighted_)
        state = state | UIControlState::Highlighted;
    if (!enabled_)
        state = state | UIControlState::Disabled;
    if (selected_)
        state = state | UIControlState::Selected;
    return state;
}

void UIControl::setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment)
{
    horizontalAlignment_ = alignment;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(UIControlContentVerticalAlignment alignment)
{
    verticalAlignment_ = alignment;
    setNeedsLayout();
}

UIControl::TargetId UIControl::addTarget(UIControlEvents events, Action action)
{
    if (!action)
        return 0;
    return addTarget(events, [action = std::move(action)](UIControl&) { action(); });
}

UIControl::TargetId UIControl::addTarget(UIControlEvents events, SenderAction action)
{
    if (!action)
        return 0;
    const TargetId id = nextTargetId_++;
    targets_.push_back({id, events, std::move(action)});
    return id;
}

void UIControl::removeTarget(TargetId id)
{
    std::erase_if(targets_, [id](const Target& target) { return target.id == id; });
}

void UIControl::removeActions(UIControlEvents events)
{
    const auto removed = static_cast<unsigned>(events);
    for (Target& target : targets_)
        target.events = static_cast<UIControlEvents>(static_cast<unsigned>(target.events) & ~removed);
    std::erase_if(targets_, [](const Target& target) { return static_cast<unsigned>(target.events) == 0; });
}

bool UIControl::hasActions(UIControlEvents events) const
{
    return std::any_of(targets_.begin(), targets_.end(),
                       [events](const Target& target) { return intersects(target.events, events); });
}

void UIControl::sendActionsForControlEvents(UIControlEvents events)
{
    // An action may release the control's last owner or change the targets: keep the control
    // alive for the whole dispatch and look every target up again before running it.
    const auto keepAlive = weak_from_this().lock();
    std::vector<TargetId> due;
    for (const Target& target : targets_)
        if (intersects(target.events, events))
            due.push_back(target.id);
    for (TargetId id : due) {
        auto found = std::find_if(targets_.begin(), targets_.end(), [id](const Target& t) { return t.id == id; });
        if (found == targets_.end() || !intersects(found->events, events))
            continue;
        SenderAction action = found->action;
        action(*this);
    }
}

rx::Observable<rx::Unit> UIControl::controlEvent(UIControlEvents events)
{
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    return rx::Observable<rx::Unit>::create([weakSelf, events](rx::Observable<rx::Unit>::Observer observer) {
        auto self = std::static_pointer_cast<UIControl>(weakSelf.lock());
        if (!self)
            return rx::Disposable();
        const TargetId id = self->addTarget(events, [observer = std::move(observer)] { observer(rx::Unit{}); });
        return rx::Disposable([weakSelf, id] {
            if (auto control = std::static_pointer_cast<UIControl>(weakSelf.lock()))
                control->removeTarget(id);
        });
    });
}

bool UIControl::isInsideForTracking(CGPoint point) const
{
    return bounds().insetBy(-touchSlop, -touchSlop).contains(point);
}

std::shared_ptr<UITouch> UIControl::firstTouch(const UITouchSet& touches) const
{
    return touches.empty() ? nullptr : touches.front();
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    auto touch = firstTouch(touches);
    if (!enabled_ || tracking_ || !touch) {
        if (!tracking_)
            UIView::touchesBegan(touches, event);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    tracking_ = true;
    touchInside_ = true;
    setHighlighted(true);
    sendActionsForControlEvents(touch->tapCount() > 1 ? UIControlEvents::TouchDown | UIControlEvents::TouchDownRepeat
                                                      : UIControlEvents::TouchDown);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    auto touch = firstTouch(touches);
    if (!tracking_ || !touch) {
        UIView::touchesMoved(touches, event);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    const bool wasInside = touchInside_;
    touchInside_ = isInsideForTracking(touch->locationInView(this));
    setHighlighted(touchInside_);
    auto events = touchInside_ ? UIControlEvents::TouchDragInside : UIControlEvents::TouchDragOutside;
    if (wasInside != touchInside_)
        events = events | (touchInside_ ? UIControlEvents::TouchDragEnter : UIControlEvents::TouchDragExit);
    sendActionsForControlEvents(events);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto touch = firstTouch(touches);
    if (!tracking_ || !touch) {
        UIView::touchesEnded(touches, event);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    tracking_ = false;
    const bool inside = isInsideForTracking(touch->locationInView(this));
    touchInside_ = false;
    setHighlighted(false);
    touchDidEnd(*touch, inside);
    sendActionsForControlEvents(inside ? UIControlEvents::TouchUpInside : UIControlEvents::TouchUpOutside);
}

void UIControl::touchesCancelled(const UITouchSet& touches, const UIEvent* event)
{
    if (!tracking_) {
        UIView::touchesCancelled(touches, event);
        return;
    }
    const auto keepAlive = weak_from_this().lock();
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEvents::TouchCancel);
}

bool UIControl::letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const
{
    const auto* tap = dynamic_cast<const UITapGestureRecognizer*>(&recognizer);
    return !(enabled_ && tap && tap->numberOfTapsRequired() == 1);
}
