#pragma once

#include "platform/ui/Geometry.h"

#include <string>

typedef struct _cairo_surface cairo_surface_t;

// Draws SVG files into bitmaps. The SVG library is loaded when the first file is drawn: the app's
// own assets come prerendered at the usual scales, so most runs never need it.
class SVGRenderer {
public:
    // The file drawn at `scale` pixels per point into a new ARGB32 image surface (the caller
    // destroys it); nullptr when it cannot be read or drawn, or the library is missing.
    static cairo_surface_t* renderFile(const std::string& path, CGFloat scale);
};
