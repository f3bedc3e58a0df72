#pragma once

#include "platform/ui/Geometry.h"

// The two sides of the main screen, in points. Read from the screen on first use and kept for
// the rest of the run, as a phone's screen does not change size.
CGFloat kScreenWidth();
CGFloat kScreenHeight();

// Screens taller than this have a home indicator (812 points and more); several layouts shift by
// its height on them.
inline constexpr CGFloat kHomeIndicatorScreenHeightThreshold = 751;

namespace MMMetrics {
// Tests: the next read takes the screen's size again (a test that pretends to be another phone).
void resetForTesting();
} // namespace MMMetrics
