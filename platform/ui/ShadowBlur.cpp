#include "platform/ui/ShadowBlur.h"

#include <array>
#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int passes = 3;

// The half widths of the three boxes whose repeated averaging comes closest to the Gaussian.
std::array<int, passes> boxRadii(double sigma)
{
    std::array<int, passes> radii {};
    if (sigma <= 0)
        return radii;
    const double ideal = std::sqrt(12 * sigma * sigma / passes + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const double lowerCount = (12 * sigma * sigma - passes * lower * lower - 4 * passes * lower - 3 * passes) / (-4.0 * lower - 4);
    const int smaller = static_cast<int>(std::lround(lowerCount));
    for (int pass = 0; pass < passes; ++pass)
        radii[static_cast<std::size_t>(pass)] = ((pass < smaller ? lower : upper) - 1) / 2;
    return radii;
}

// One box pass over `count` samples `step` apart: each becomes the mean of the 2r+1 around it.
void boxPass(std::uint8_t* line, int count, int step, int radius, std::vector<std::uint8_t>& scratch)
{
    if (radius <= 0 || count <= 0)
        return;
    scratch.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        scratch[static_cast<std::size_t>(index)] = line[index * step];
    const int width = 2 * radius + 1;
    int sum = 0;
    for (int index = 0; index <= radius && index < count; ++index)
        sum += scratch[static_cast<std::size_t>(index)];
    for (int index = 0; index < count; ++index) {
        line[index * step] = static_cast<std::uint8_t>((sum + width / 2) / width);
        const int entering = index + radius + 1;
        const int leaving = index - radius;
        if (entering < count)
            sum += scratch[static_cast<std::size_t>(entering)];
        if (leaving >= 0)
            sum -= scratch[static_cast<std::size_t>(leaving)];
    }
}

} // namespace

namespace ShadowBlur {

int reach(double sigma)
{
    int total = 0;
    for (int radius : boxRadii(sigma))
        total += radius;
    return total;
}

void blurAlpha(cairo_surface_t* surface, double sigma)
{
    if (!surface || cairo_image_surface_get_format(surface) != CAIRO_FORMAT_A8)
        return;
    const auto radii = boxRadii(sigma);
    if (radii[passes - 1] <= 0)
        return;
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<std::uint8_t> scratch;
    for (int radius : radii) {
        for (int row = 0; row < height; ++row)
            boxPass(data + static_cast<std::ptrdiff_t>(row) * stride, width, 1, radius, scratch);
        for (int column = 0; column < width; ++column)
            boxPass(data + column, height, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace ShadowBlur
