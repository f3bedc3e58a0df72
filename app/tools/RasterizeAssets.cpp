// ksmm-rasterize-assets OUTPUT_FOLDER SVG...
//
// Renders each SVG asset at the screen scales the app meets (1, 2 and 3 pixels per point) to
// OUTPUT_FOLDER/<name>@<scale>x.png, as UIImage::named looks them up, so that the app draws its
// assets without loading the SVG library.

#include "platform/ui/SVGRenderer.h"

#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int scales[] = {1, 2, 3};

bool rasterize(const std::filesystem::path& svg, const std::filesystem::path& folder)
{
    for (const int scale : scales) {
        cairo_surface_t* surface = SVGRenderer::renderFile(svg.string(), scale);
        if (!surface) {
            std::fprintf(stderr, "ksmm-rasterize-assets: cannot draw %s\n", svg.c_str());
            return false;
        }
        const auto target = folder / (svg.stem().string() + "@" + std::to_string(scale) + "x.png");
        const cairo_status_t status = cairo_surface_write_to_png(surface, target.c_str());
        cairo_surface_destroy(surface);
        if (status != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "ksmm-rasterize-assets: cannot write %s: %s\n", target.c_str(),
                cairo_status_to_string(status));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ksmm-rasterize-assets OUTPUT_FOLDER SVG...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "ksmm-rasterize-assets: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i)
        if (!rasterize(argv[i], folder))
            return 1;
    return 0;
}
