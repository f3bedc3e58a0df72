#include "platform/ui/PangoSupport.h"

#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cmath>
#include <glib.h>
#include <pango/pangocairo.h>
#include <thread>
#include <vector>

namespace PangoSupport {

namespace {

// The fonts the program's first screen sets its text in, besides the system font: loaded with
// the context, so that the first frame finds them ready.
std::vector<UIFont>& firstScreenFonts()
{
    static std::vector<UIFont> fonts;
    return fonts;
}

// Lays out a short text in the font, so the font configuration is read, the font file opened and
// its common glyphs measured by the time the first screen asks.
void warmUp(PangoContext* context, const UIFont& font)
{
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = font.createPangoDescription();
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, "首页 我要买 0123456789 ¥.", -1);
    pango_layout_get_line_count(layout);
    pango_font_description_free(description);
    g_object_unref(layout);
}

} // namespace

PangoContext* sharedContext()
{
    static PangoContext* context = [] {
        // A font map of our own, so nothing else's font settings leak into the metrics.
        PangoFontMap* fontMap = pango_cairo_font_map_new();
        PangoContext* created = pango_font_map_create_context(fontMap);
        g_object_unref(fontMap);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(created, FALSE);
        pango_context_set_language(created, pango_language_from_string("zh-cn"));
        warmUp(created, UIFont::systemFont(14));
        for (const UIFont& font : firstScreenFonts())
            warmUp(created, font);
        return created;
    }();
    return context;
}

void prepareInBackground(std::vector<UIFont> firstFonts)
{
    // Set before the thread starts, and read only by the context's one initialisation.
    firstScreenFonts() = std::move(firstFonts);
    // Whoever asks for the context first, while this runs, waits for it to be complete.
    std::thread([] { sharedContext(); }).detach();
}

std::string validUTF8(const std::string& text)
{
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return text;
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

CGFloat points(int pangoUnits) { return static_cast<CGFloat>(pangoUnits) / PANGO_SCALE; }

PangoAlignment pangoAlignment(NSTextAlignment alignment)
{
    switch (alignment) {
    case NSTextAlignment::Center:
        return PANGO_ALIGN_CENTER;
    case NSTextAlignment::Right:
        return PANGO_ALIGN_RIGHT;
    default:
        return PANGO_ALIGN_LEFT;
    }
}

namespace {

guint16 colorChannel(float component) { return static_cast<guint16>(std::lround(std::clamp(component, 0.0f, 1.0f) * 65535)); }

} // namespace

void insertColor(PangoAttrList* list, const UIColor& color, guint start, guint end)
{
    PangoAttribute* foreground = pango_attr_foreground_new(colorChannel(color.redComponent()),
                                                           colorChannel(color.greenComponent()),
                                                           colorChannel(color.blueComponent()));
    PangoAttribute* alpha = pango_attr_foreground_alpha_new(colorChannel(color.alphaComponent()));
    for (PangoAttribute* attribute : {foreground, alpha}) {
        attribute->start_index = start;
        attribute->end_index = end;
        pango_attr_list_insert(list, attribute);
    }
}

} // namespace PangoSupport
