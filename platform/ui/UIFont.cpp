#include "platform/ui/UIFont.h"

#include "platform/ui/PangoSupport.h"

#include <pango/pangocairo.h>

namespace {

struct LineMetrics {
    CGFloat ascender;
    CGFloat descender;
};

LineMetrics metricsOf(const UIFont& font)
{
    PangoFontDescription* description = font.createPangoDescription();
    PangoFontMetrics* metrics = pango_context_get_metrics(PangoSupport::sharedContext(), description, nullptr);
    LineMetrics result{static_cast<CGFloat>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE,
                       static_cast<CGFloat>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE};
    pango_font_metrics_unref(metrics);
    pango_font_description_free(description);
    return result;
}

} // namespace

UIFont UIFont::systemFont(CGFloat size, UIFontWeight weight)
{
    return UIFont(size > 0 ? size : 17, weight);
}

const std::string& UIFont::systemFamilyName()
{
    static const std::string family = "WenQuanYi Micro Hei";
    return family;
}

CGFloat UIFont::ascender() const { return metricsOf(*this).ascender; }

CGFloat UIFont::descender() const { return metricsOf(*this).descender; }

CGFloat UIFont::lineHeight() const
{
    const LineMetrics metrics = metricsOf(*this);
    return metrics.ascender + metrics.descender;
}

PangoFontDescription* UIFont::createPangoDescription() const
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, systemFamilyName().c_str());
    pango_font_description_set_absolute_size(description, pointSize_ * PANGO_SCALE);
    switch (weight_) {
    case UIFontWeight::Regular:
        pango_font_description_set_weight(description, PANGO_WEIGHT_NORMAL);
        break;
    case UIFontWeight::Medium:
        pango_font_description_set_weight(description, PANGO_WEIGHT_MEDIUM);
        break;
    case UIFontWeight::Bold:
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
        break;
    }
    return description;
}
