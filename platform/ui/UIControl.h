#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

// A control's state as a bit mask; Normal is the absence of the others.
enum class UIControlState : unsigned {
    Normal = 0,
    Highlighted = 1u << 0,
    Disabled = 1u << 1,
    Selected = 1u << 2,
    Focused = 1u << 3,
};

enum class UIControlEvents : unsigned {
    TouchDown = 1u << 0,
    TouchDownRepeat = 1u << 1,
    TouchDragInside = 1u << 2,
    TouchDragOutside = 1u << 3,
    TouchDragEnter = 1u << 4,
    TouchDragExit = 1u << 5,
    TouchUpInside = 1u << 6,
    TouchUpOutside = 1u << 7,
    TouchCancel = 1u << 8,
    ValueChanged = 1u << 12,
    EditingDidBegin = 1u << 16,
    EditingChanged = 1u << 17,
    EditingDidEnd = 1u << 18,
    EditingDidEndOnExit = 1u << 19,
    AllTouchEvents = 0x00000FFFu,
    AllEditingEvents = 0x000F0000u,
    AllEvents = 0xFFFFFFFFu,
};

constexpr UIControlState operator|(UIControlState a, UIControlState b)
{
    return static_cast<UIControlState>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr UIControlEvents operator|(UIControlEvents a, UIControlEvents b)
{
    return static_cast<UIControlEvents>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when the two masks share a bit.
constexpr bool intersects(UIControlState a, UIControlState b)
{
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}
constexpr bool intersects(UIControlEvents a, UIControlEvents b)
{
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

enum class UIControlContentHorizontalAlignment { Center, Left, Right, Fill };
enum class UIControlContentVerticalAlignment { Center, Top, Bottom, Fill };

// The base of buttons, switches and other views that turn touches into actions. Actions are
// closures registered per event; the control sends them in the order they were added.
//
// A touch that begins in an enabled control is tracked until it ends: the control is highlighted
// while the finger is inside (its bounds grown by touchSlop, so a slightly unsteady finger still
// counts) and sends TouchUpInside or TouchUpOutside when it lifts. A disabled control tracks
// nothing and passes its touches on to the next responder, so the view beneath still gets them.
class UIControl : public UIView {
public:
    using Action = std::function<void()>;
    using SenderAction = std::function<void(UIControl& sender)>;
    using TargetId = unsigned long;

    static std::shared_ptr<UIControl> create(const CGRect& frame = CGRectZero);
    explicit UIControl(const CGRect& frame = CGRectZero);

    // How far outside its bounds a tracked finger still counts as inside.
    static constexpr CGFloat touchSlop = 70;

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    UIControlState state() const;

    // True from touch-down until the touch ends; touchInside says where the finger is now.
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }

    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    virtual void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment);
    UIControlContentVerticalAlignment contentVerticalAlignment() const { return verticalAlignment_; }
    virtual void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment);

    // Registers an action for every event in the mask; the id removes it again.
    TargetId addTarget(UIControlEvents events, Action action);
    TargetId addTarget(UIControlEvents events, SenderAction action);
    void removeTarget(TargetId id);
    // Removes the actions of the given events (an action registered for several keeps the others).
    void removeActions(UIControlEvents events);
    bool hasActions(UIControlEvents events) const;

    // Runs the actions registered for any of the events, in the order they were added. Works
    // whether or not the control is enabled (the enabled check belongs to touch handling).
    void sendActionsForControlEvents(UIControlEvents events);

    // The events as a stream: each subscription adds an action and disposing removes it, so
    // subscribers and targets run in the order they were registered.
    rx::Observable<rx::Unit> controlEvent(UIControlEvents events);
    // Taps: touch-up-inside.
    rx::Observable<rx::Unit> tap() { return controlEvent(UIControlEvents::TouchUpInside); }

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;
    // A control keeps single taps for itself: a tap recogniser of an ancestor does not take them.
    bool letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const override;

protected:
    // Called when state() changes (enabled, selected, highlighted), so subclasses refresh their look.
    virtual void stateDidChange() {}
    // Called when a tracked touch lifts, before TouchUpInside or TouchUpOutside is sent. Switches
    // and page controls change their value here, so the up-event's actions see the new value.
    virtual void touchDidEnd(const UITouch& /*touch*/, bool /*inside*/) {}
    // Whether a point in bounds coordinates counts as inside for tracking.
    bool isInsideForTracking(CGPoint point) const;

private:
    struct Target {
        TargetId id;
        UIControlEvents events;
        SenderAction action;
    };
    void setStateFlag(bool& flag, bool value);
    std::shared_ptr<UITouch> firstTouch(const UITouchSet& touches) const;

    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
    UIControlContentHorizontalAlignment horizontalAlignment_ = UIControlContentHorizontalAlignment::Center;
    UIControlContentVerticalAlignment verticalAlignment_ = UIControlContentVerticalAlignment::Center;
    std::vector<Target> targets_;
    TargetId nextTargetId_ = 1;
};
