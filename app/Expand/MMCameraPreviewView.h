#pragma once

#include "platform/ui/UIView.h"

#include <memory>

class CAShapeLayer;

// The camera's picture with a dimming mask that leaves a card-shaped window clear: an identity
// card held upright (85.6 × 54 mm standing on its short side), centred in the part of the preview
// above the screen's 100-point bottom bar. The layers follow the view's size at every layout.
class MMCameraPreviewView : public UIView {
public:
    explicit MMCameraPreviewView(const CGRect& frame = CGRectZero);

    // The live picture (black while the camera delivers none).
    std::shared_ptr<CALayer> previewLayer;
    std::shared_ptr<CAShapeLayer> maskLayer;

    static constexpr CGFloat bottomBarHeight = 100;
    static constexpr CGFloat cardSideInset = 70;
    // The card window for a screen width and a preview height.
    static CGRect cardWindowFrame(CGFloat screenWidth, CGFloat previewHeight);
    CGRect cardWindowFrame() const;

    void didCreate() override;
    void layoutSubviews() override;
};
