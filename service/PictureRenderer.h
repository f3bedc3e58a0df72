#pragma once

#include <optional>
#include <string>

#include "platform/foundation/JSON.h"

// Draws the demo's pictures (game icons, adverts) at start instead of keeping image files: a tile
// of one colour with a short text in the middle, encoded as PNG. A text too wide for the tile is
// drawn smaller, so the whole of it shows with a margin on either side.
class PictureRenderer {
public:
    // From a description {"width", "height", "color": "#RRGGBB", "text"}; sizes from 1 to 2000
    // points (120 when missing). None when the colour is not "#RRGGBB" or drawing fails.
    static std::optional<std::string> renderPNG(const JSON& description);
};
