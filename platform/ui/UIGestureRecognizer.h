#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UIEvent.h"

#include <functional>
#include <memory>
#include <vector>

class UIGestureRecognizer;
class UITouch;
class UIView;

enum class UIGestureRecognizerState { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };

// Lets an owner veto touches and the start of a gesture. Held weakly by the recogniser.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& /*recognizer*/, UITouch& /*touch*/)
    {
        return true;
    }
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*recognizer*/) { return true; }
};

// Turns a touch sequence on a view (or its subviews) into a gesture. Recognisers see touches before
// the view does; when one recognises and cancelsTouchesInView is set, the view's touches are
// cancelled. Targets are called at every state change other than to Possible or Failed.
class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    using Action = std::function<void(UIGestureRecognizer&)>;

    explicit UIGestureRecognizer(Action action = {});
    virtual ~UIGestureRecognizer() = default;
    UIGestureRecognizer(const UIGestureRecognizer&) = delete;
    UIGestureRecognizer& operator=(const UIGestureRecognizer&) = delete;

    void addTarget(Action action);
    UIGestureRecognizerState state() const { return state_; }
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    bool isEnabled() const { return enabled_; }
    // Disabling cancels a gesture in progress.
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
    void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
    std::shared_ptr<UIGestureRecognizerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIGestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

    // Where the gesture is (the centroid of its touches) in a view; nullptr = the window.
    CGPoint locationInView(const UIView* view) const;
    std::size_t numberOfTouches() const { return touches_.size(); }

    // --- Used by touch delivery ---
    void attachToView(const std::shared_ptr<UIView>& view) { view_ = view; }
    // Asks the delegate; false keeps the touch away from this recogniser.
    bool shouldReceiveTouch(UITouch& touch);
    void deliverTouchesBegan(const UITouchSet& touches, const UIEvent* event);
    void deliverTouchesMoved(const UITouchSet& touches, const UIEvent* event);
    void deliverTouchesEnded(const UITouchSet& touches, const UIEvent* event);
    void deliverTouchesCancelled(const UITouchSet& touches, const UIEvent* event);
    // Another recogniser took the touch: a possible gesture fails.
    void failIfPossible();
    // Back to Possible once the touch sequence is over.
    void reset();
    bool hasRecognized() const;
    // Touch delivery's say in a start: mayBegin can still refuse it (a button under a tap keeps
    // its own tap); didBegin lets delivery cancel the view's touches and fail the others.
    void setDeliveryHooks(std::function<bool(UIGestureRecognizer&)> mayBegin,
                          std::function<void(UIGestureRecognizer&)> didBegin);

protected:
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event) = 0;
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event) = 0;
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event) = 0;
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);
    // Clears the subclass's own tracking state.
    virtual void resetGesture() {}
    // Moves the state machine; a start (Began, or Recognized for a discrete gesture) asks the
    // delegate's shouldBegin first and fails when refused. Returns the state now in effect.
    UIGestureRecognizerState setState(UIGestureRecognizerState state);
    // Touches currently tracked, for locations.
    const UITouchSet& touches() const { return touches_; }
    // The centroid of the latest touches, in screen coordinates.
    CGPoint screenLocation() const { return lastLocation_; }

private:
    void trackTouches(const UITouchSet& touches, bool add);
    UIGestureRecognizerState state_ = UIGestureRecognizerState::Possible;
    std::weak_ptr<UIView> view_;
    bool enabled_ = true;
    bool cancelsTouchesInView_ = true;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate_;
    std::vector<Action> actions_;
    UITouchSet touches_;
    CGPoint lastLocation_;
    std::function<bool(UIGestureRecognizer&)> mayBegin_;
    std::function<void(UIGestureRecognizer&)> didBegin_;
};
