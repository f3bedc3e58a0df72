#pragma once

#include "platform/ui/Geometry.h"

#include <optional>

class UIView;

// Where a tap on the view lands: the middle of its part inside every ancestor's bounds, in screen
// points; none when it is in no window or no part of it is inside them.
std::optional<CGPoint> tapPointOnScreen(const UIView& view);

// Whether a tap on the view would be taken now: it and every superview take touches up to a
// window, a control is enabled, and a touch at tapPointOnScreen begins on the view or inside it,
// not on a progress HUD over it (a HUD takes the taps of the view it covers, its loading
// indicator as its toast). What the desktop adds to a phone's input (the back key, keys meant for
// a keypad on the screen) acts only where this holds, so it never does what a tap could not.
bool wouldTakeTap(const UIView& view);
