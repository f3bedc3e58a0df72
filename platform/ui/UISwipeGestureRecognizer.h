#pragma once

#include "platform/ui/UIGestureRecognizer.h"

enum UISwipeGestureRecognizerDirection : unsigned {
    UISwipeGestureRecognizerDirectionRight = 1 << 0,
    UISwipeGestureRecognizerDirectionLeft = 1 << 1,
    UISwipeGestureRecognizerDirectionUp = 1 << 2,
    UISwipeGestureRecognizerDirectionDown = 1 << 3,
};

// Recognises a quick straight stroke in one of the permitted directions (a bit mask; right by
// default) once it has travelled minimumDistance mostly along that direction.
class UISwipeGestureRecognizer : public UIGestureRecognizer {
public:
    static std::shared_ptr<UISwipeGestureRecognizer> create(Action action = {});
    using UIGestureRecognizer::UIGestureRecognizer;

    unsigned direction() const { return direction_; }
    void setDirection(unsigned directionMask) { direction_ = directionMask; }

    static constexpr CGFloat minimumDistance = 50;

protected:
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    // Recognised, failed, or still undecided (false) for the travel so far.
    bool evaluate(CGPoint travel);
    unsigned direction_ = UISwipeGestureRecognizerDirectionRight;
    CGPoint start_;
};
