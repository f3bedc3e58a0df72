#include "platform/ui/PangoSupport.h"

#include <glib.h>
#include <pango/pangocairo.h>

namespace PangoSupport {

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
        return created;
    }();
    return context;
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

} // namespace PangoSupport
