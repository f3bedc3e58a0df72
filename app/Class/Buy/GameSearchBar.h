#pragma once

#include <memory>

#include "platform/ui/Geometry.h"

class UIButton;
class UIView;

// The white bar over a game list with the "  查找游戏" button (grey, rounded) and a hairline at its
// bottom, pinned to the top, left and right of `host`, `height` high. Returns the button.
std::shared_ptr<UIButton> addGameSearchBar(UIView& host, CGFloat height);
