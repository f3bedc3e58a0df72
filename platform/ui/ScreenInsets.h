#pragma once

#include "platform/ui/Geometry.h"

// The parts of the screen the system keeps: the status bar at the top and, on phones with a
// notch, the home indicator at the bottom. Phones taller than 751 points have a notch (812 points
// and more; none lies between 737 and 811), the same test the app makes for its own layouts.
class ScreenInsets {
public:
    static bool hasNotch();
    // 44 with a notch, else 20.
    static CGFloat statusBarHeight();
    // 34 with a notch, else 0.
    static CGFloat homeIndicatorHeight();
};
