#pragma once

#include "platform/ui/UIGestureRecognizer.h"

// Recognises one or more quick taps at one place.
class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UITapGestureRecognizer> create(Action action = {});
    using UIGestureRecognizer::UIGestureRecognizer;

    int numberOfTapsRequired() const { return tapsRequired_; }
    void setNumberOfTapsRequired(int taps) { tapsRequired_ = taps < 1 ? 1 : taps; }

    // A finger that moves further than this is not tapping.
    static constexpr CGFloat allowableMovement = 10;
    // The longest pause between taps of a multi-tap.
    static constexpr double maximumTapInterval = 0.35;

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void resetGesture() override;

private:
    int tapsRequired_ = 1;
    int tapsSoFar_ = 0;
    double lastTapEnd_ = 0;
    CGPoint start_;
};
