#pragma once

#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"
#include "platform/ui/ViewRenderer.h"

#include <cairo.h>
#include <cstdint>

// Helpers shared by the control tests: offscreen renders read back pixel by pixel.
namespace ControlsTestSupport {

struct Pixel {
    int alpha;
    int red;
    int green;
    int blue;
};

// One pixel of an image (premultiplied bytes), at pixel coordinates.
inline Pixel pixelAt(const UIImage& image, int x, int y)
{
    cairo_surface_flush(image.surface());
    const unsigned char* row =
        cairo_image_surface_get_data(image.surface()) + y * cairo_image_surface_get_stride(image.surface());
    const std::uint32_t value = reinterpret_cast<const std::uint32_t*>(row)[x];
    return {static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xFF),
            static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF)};
}

// Renders the view at one pixel per point.
inline std::shared_ptr<UIImage> render(UIView& view) { return ViewRenderer::snapshot(view, 1); }

// True when a pixel is (nearly) white, i.e. nothing but a white background was drawn there.
inline bool isWhite(const Pixel& pixel) { return pixel.red > 245 && pixel.green > 245 && pixel.blue > 245; }

} // namespace ControlsTestSupport
