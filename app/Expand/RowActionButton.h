#pragma once

#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class UIButton;
class UIColor;
class UIView;

// A row's action button as the lists show them along a strip at the bottom of a row: the title
// in 12-point text and a 0.5-point border, both in `colour`, corners of 3 points, 25 points high
// and `width` wide, centred vertically in the strip with its right edge `rightOffset` (zero or
// negative) from the strip's right edge. The caller connects its action.
std::shared_ptr<UIButton> addRowActionButton(UIView& strip, const std::string& title, int tag, const UIColor& colour,
    CGFloat width, CGFloat rightOffset);
