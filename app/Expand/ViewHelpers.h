#pragma once

#include <memory>

#include "platform/ui/Geometry.h"

class UIView;

// Rounds the view's corners to `radius` points and clips its content to them (a 30-point label
// with radius 15 is a circle). Nothing when the view has gone.
void roundCorners(const std::weak_ptr<UIView>& view, CGFloat radius);
