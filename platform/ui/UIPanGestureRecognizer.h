#pragma once

#include "platform/ui/UIGestureRecognizer.h"

// Recognises a finger dragged further than a few points; reports the translation since the touch
// began and the velocity of the latest movement.
class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UIPanGestureRecognizer> create(Action action = {});
    using UIGestureRecognizer::UIGestureRecognizer;

    // In the coordinates of a view (nullptr = the window).
    CGPoint translationInView(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);
    // Points per second.
    CGPoint velocityInView(const UIView* view) const;

    static constexpr CGFloat hysteresis = 10;

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void resetGesture() override;

private:
    CGPoint startScreen_;
    CGPoint previousScreen_;
    double previousTime_ = 0;
    CGPoint velocityScreen_;
};
