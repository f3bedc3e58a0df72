#include "platform/ui/SVGRenderer.h"

#include "platform/foundation/SharedLibrary.h"

#include <cairo.h>
#include <cmath>
#include <librsvg/rsvg.h>
#include <optional>

namespace {

struct SVGLibrary {
    decltype(&rsvg_handle_new_from_file) newFromFile;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) intrinsicSizeInPixels;
    decltype(&rsvg_handle_render_document) renderDocument;
};

const SVGLibrary* svgLibrary()
{
    static const std::optional<SVGLibrary> library = SharedLibrary::loadTable<SVGLibrary>(
        KSMM_SVG_LIBRARY, "SVG images cannot be drawn", [](const SharedLibrary& loaded, SVGLibrary& functions) {
            return loaded.find("rsvg_handle_new_from_file", functions.newFromFile)
                && loaded.find("rsvg_handle_get_intrinsic_size_in_pixels", functions.intrinsicSizeInPixels)
                && loaded.find("rsvg_handle_render_document", functions.renderDocument);
        });
    return library ? &*library : nullptr;
}

} // namespace

cairo_surface_t* SVGRenderer::renderFile(const std::string& path, CGFloat scale)
{
    // A missing file needs no library (asset lookups ask for SVG first).
    if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR))
        return nullptr;
    const SVGLibrary* svg = svgLibrary();
    if (!svg)
        return nullptr;
    GError* error = nullptr;
    RsvgHandle* handle = svg->newFromFile(path.c_str(), &error);
    if (!handle) {
        g_clear_error(&error);
        return nullptr;
    }
    gdouble width = 0;
    gdouble height = 0;
    if (!svg->intrinsicSizeInPixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width * scale)),
                                                          static_cast<int>(std::ceil(height * scale)));
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    const RsvgRectangle viewport{0, 0, width, height};
    const bool drawn = svg->renderDocument(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    g_clear_error(&error);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}
