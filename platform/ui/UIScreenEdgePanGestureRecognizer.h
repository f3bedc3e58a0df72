#pragma once

#include "platform/ui/UIPanGestureRecognizer.h"

// A pan that starts at the left edge of its view and moves mostly sideways: the back swipe of a
// navigation controller. A touch that begins further in, or a drag that goes mostly up or down,
// fails at once so the views beneath keep it.
class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    static std::shared_ptr<UIScreenEdgePanGestureRecognizer> create(Action action = {});
    using UIPanGestureRecognizer::UIPanGestureRecognizer;

    // How far from the edge a touch may begin.
    static constexpr CGFloat edgeWidth = 20;
    // Asked when a touch begins; false fails the gesture (nothing to go back to).
    void setBeginCondition(std::function<bool()> condition) { beginCondition_ = std::move(condition); }

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;

private:
    std::function<bool()> beginCondition_;
};
