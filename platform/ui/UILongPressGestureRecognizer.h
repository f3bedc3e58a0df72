#pragma once

#include "platform/ui/UIGestureRecognizer.h"

// Recognises a finger held still for minimumPressDuration (on the run loop's clock); then reports
// Changed as it moves and Ended when it lifts.
class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UILongPressGestureRecognizer> create(Action action = {});
    using UIGestureRecognizer::UIGestureRecognizer;

    double minimumPressDuration() const { return minimumPressDuration_; }
    void setMinimumPressDuration(double seconds) { minimumPressDuration_ = seconds; }
    CGFloat allowableMovement() const { return allowableMovement_; }
    void setAllowableMovement(CGFloat points) { allowableMovement_ = points; }

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void resetGesture() override;

private:
    void pressDurationElapsed(unsigned generation);
    double minimumPressDuration_ = 0.5;
    CGFloat allowableMovement_ = 10;
    CGPoint start_;
    // Tells a stale timer (from an earlier press) apart from the current one.
    unsigned pressGeneration_ = 0;
};
