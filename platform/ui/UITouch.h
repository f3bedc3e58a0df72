#pragma once

#include "platform/ui/Geometry.h"

#include <memory>

class UIView;
class UIWindow;

enum class UITouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen. Locations are kept in screen coordinates and converted on request.
class UITouch {
public:
    UITouch(CGPoint screenLocation, double timestamp);

    UITouchPhase phase() const { return phase_; }
    double timestamp() const { return timestamp_; }
    int tapCount() const { return tapCount_; }
    // The view the touch began in (the hit-test result), and its window.
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    std::shared_ptr<UIWindow> window() const { return window_.lock(); }

    // The location in a view's coordinates; nullptr means the touch's window.
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;
    CGPoint screenLocation() const { return location_; }

    // Used by the application while it delivers the touch.
    void update(UITouchPhase phase, CGPoint screenLocation, double timestamp);
    void setView(const std::shared_ptr<UIView>& view);
    void setWindow(const std::shared_ptr<UIWindow>& window);
    void setTapCount(int count) { tapCount_ = count; }

private:
    CGPoint convertToView(CGPoint screenPoint, const UIView* view) const;
    UITouchPhase phase_ = UITouchPhase::Began;
    CGPoint location_;
    CGPoint previousLocation_;
    double timestamp_;
    int tapCount_ = 1;
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIWindow> window_;
};
