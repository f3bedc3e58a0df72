#pragma once

typedef struct _cairo_surface cairo_surface_t;

// The blur of layer shadows: a Gaussian of standard deviation `sigma` pixels, approximated by
// three running box blurs across and three down, as drawing libraries do for shadows.
namespace ShadowBlur {

// How far, in whole pixels, the blur spreads a pixel (0 for no blur).
int reach(double sigma);
// Blurs an alpha-only (A8) image surface in place; what lies outside it counts as transparent.
void blurAlpha(cairo_surface_t* surface, double sigma);

} // namespace ShadowBlur
