#include "platform/host/HeadlessHost.h"

#include "platform/dispatch/RunLoop.h"
#include "platform/ui/UIScreen.h"

#include <cairo.h>
#include <cmath>
#include <fstream>

cairo_surface_t* HeadlessHost::drawSurface()
{
    RunLoop::runUntilIdle();
    screen_.update();
    const CGRect bounds = UIScreen::main().bounds();
    const CGFloat scale = UIScreen::main().scale();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
        static_cast<int>(std::ceil(bounds.width() * scale)), static_cast<int>(std::ceil(bounds.height() * scale)));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    screen_.render(cr);
    cairo_destroy(cr);
    ++framesDrawn_;
    return surface;
}

bool HeadlessHost::drawFrame()
{
    cairo_surface_t* surface = drawSurface();
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return drawn;
}

std::vector<std::uint8_t> HeadlessHost::renderFrame()
{
    cairo_surface_t* surface = drawSurface();
    std::vector<std::uint8_t> png;
    const auto status = cairo_surface_write_to_png_stream(surface,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
            out->insert(out->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        png.clear();
    return png;
}

bool HeadlessHost::renderFrameToFile(const std::string& path)
{
    const auto png = renderFrame();
    if (png.empty())
        return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}
