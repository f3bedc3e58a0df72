// ksmm-pack-assets PACK SVG...
//
// Draws each SVG asset at the screen scales the app meets (1, 2 and 3 pixels per point) and writes
// them all as one pack of ready pixels (AssetPack) at PACK, where UIImage::named looks first: the
// app shows its assets without loading the SVG library or decoding anything.

#include "platform/ui/AssetPack.h"
#include "platform/ui/SVGRenderer.h"

#include <cairo.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int scales[] = {1, 2, 3};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ksmm-pack-assets PACK SVG...\n");
        return 2;
    }
    const std::filesystem::path pack = argv[1];
    std::error_code error;
    std::filesystem::create_directories(pack.parent_path(), error);
    if (error) {
        std::fprintf(stderr, "ksmm-pack-assets: cannot make %s: %s\n", pack.parent_path().c_str(), error.message().c_str());
        return 1;
    }
    std::vector<AssetPack::Image> images;
    bool drawn = true;
    for (int i = 2; i < argc && drawn; ++i) {
        const std::filesystem::path svg = argv[i];
        for (const int scale : scales) {
            cairo_surface_t* surface = SVGRenderer::renderFile(svg.string(), scale);
            if (!surface) {
                std::fprintf(stderr, "ksmm-pack-assets: cannot draw %s\n", svg.c_str());
                drawn = false;
                break;
            }
            images.push_back({svg.stem().string(), scale, surface});
        }
    }
    std::string failure;
    const bool written = drawn && AssetPack::write(pack.string(), images, failure);
    if (drawn && !written)
        std::fprintf(stderr, "ksmm-pack-assets: %s\n", failure.c_str());
    for (const auto& image : images)
        cairo_surface_destroy(image.surface);
    return written ? 0 : 1;
}
