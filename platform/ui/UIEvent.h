#pragma once

#include <memory>
#include <utility>
#include <vector>

class UITouch;
class UIView;

using UITouchSet = std::vector<std::shared_ptr<UITouch>>;

enum class UIEventType { Touches, Presses };

// A touch event: the touches that are down (or just lifted) at one moment.
class UIEvent {
public:
    UIEvent(UITouchSet touches, double timestamp) : touches_(std::move(touches)), timestamp_(timestamp) {}

    UIEventType type() const { return UIEventType::Touches; }
    double timestamp() const { return timestamp_; }
    const UITouchSet& allTouches() const { return touches_; }
    // The touches that began in the view (not in its subviews).
    UITouchSet touchesForView(const UIView* view) const;

private:
    UITouchSet touches_;
    double timestamp_;
};
