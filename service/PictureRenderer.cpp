#include "service/PictureRenderer.h"

#include <algorithm>
#include <memory>

#include <cairo.h>
#include <pango/pangocairo.h>

namespace {

constexpr int defaultSide = 120;
constexpr int largestSide = 2000;
// The text's height as a share of the picture's shorter side, and the share of the width left
// clear on each side of a text that would be wider.
constexpr double textHeightShare = 0.4;
constexpr double textSideMargin = 0.1;

struct Colour {
    double red = 0, green = 0, blue = 0;
};

std::optional<Colour> parseColour(const std::string& text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    unsigned channels[3];
    for (int index = 0; index < 3; ++index) {
        std::string pair = text.substr(1 + 2 * static_cast<std::size_t>(index), 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        channels[index] = static_cast<unsigned>(std::stoul(pair, nullptr, 16));
    }
    return Colour { channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0 };
}

int side(const JSON& value)
{
    auto number = value.exists() ? value.intValue() : defaultSide;
    return static_cast<int>(std::clamp<std::int64_t>(number, 1, largestSide));
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void drawCentredText(cairo_t* cairo, const std::string& text, int width, int height)
{
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cairo), g_object_unref);
    std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_from_string("Sans Bold"), pango_font_description_free);
    const double fullSize = std::min(width, height) * textHeightShare;
    pango_font_description_set_absolute_size(font.get(), fullSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    int textWidth = 0;
    int textHeight = 0;
    pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
    // A long text on a narrow picture (the ID pictures' "身份证正面") is made smaller, so the whole
    // of it shows, away from the edges a picture shown filled may lose.
    const double widest = width * (1 - 2 * textSideMargin);
    if (textWidth > widest) {
        pango_font_description_set_absolute_size(font.get(), fullSize * widest / textWidth * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_get_pixel_size(layout.get(), &textWidth, &textHeight);
    }
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_move_to(cairo, (width - textWidth) / 2.0, (height - textHeight) / 2.0);
    pango_cairo_show_layout(cairo, layout.get());
}

} // namespace

std::optional<std::string> PictureRenderer::renderPNG(const JSON& description)
{
    auto colour = parseColour(description["color"].stringValue());
    if (!colour)
        return std::nullopt;
    const int width = side(description["width"]);
    const int height = side(description["height"]);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), colour->red, colour->green, colour->blue);
    cairo_paint(cairo.get());
    drawCentredText(cairo.get(), description["text"].stringValue(), width, height);
    cairo_surface_flush(surface.get());

    std::string png;
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS
        || cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    return png;
}
