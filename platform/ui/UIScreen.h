#pragma once

#include "platform/ui/Geometry.h"

// The phone screen the program pretends to be: 375 × 667 points by default. Tests and the host
// set another size (375 × 812) and the pixel scale before building screens.
class UIScreen {
public:
    static UIScreen& main();

    CGRect bounds() const { return {0, 0, size_.width, size_.height}; }
    void setSize(CGSize size) { size_ = size; }
    CGFloat scale() const { return scale_; }
    void setScale(CGFloat scale) { scale_ = scale > 0 ? scale : 1; }

    static constexpr CGSize defaultSize{375, 667};

private:
    UIScreen() = default;
    CGSize size_ = defaultSize;
    CGFloat scale_ = 2;
};
