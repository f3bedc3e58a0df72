#include "platform/ui/CGContext.h"

#include "platform/ui/UIImage.h"

#include <cairo.h>

namespace {

cairo_fill_rule_t cairoFillRule(CGPathFillRule rule)
{
    return rule == CGPathFillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

cairo_line_cap_t cairoLineCap(CGLineCap cap)
{
    switch (cap) {
    case CGLineCap::Round:
        return CAIRO_LINE_CAP_ROUND;
    case CGLineCap::Square:
        return CAIRO_LINE_CAP_SQUARE;
    default:
        return CAIRO_LINE_CAP_BUTT;
    }
}

} // namespace

void CGContext::saveGState()
{
    cairo_save(cr_);
    savedStates_.push_back(state_);
}

void CGContext::restoreGState()
{
    if (savedStates_.empty())
        return;
    cairo_restore(cr_);
    state_ = savedStates_.back();
    savedStates_.pop_back();
}

void CGContext::translate(CGFloat dx, CGFloat dy) { cairo_translate(cr_, dx, dy); }

void CGContext::scale(CGFloat sx, CGFloat sy) { cairo_scale(cr_, sx, sy); }

void CGContext::setSource(const UIColor& color)
{
    cairo_set_source_rgba(cr_, color.redComponent(), color.greenComponent(), color.blueComponent(),
                          color.alphaComponent());
}

void CGContext::applyStrokeSettings()
{
    setSource(state_.strokeColor);
    cairo_set_line_width(cr_, state_.lineWidth);
    cairo_set_line_cap(cr_, cairoLineCap(state_.lineCap));
}

void CGContext::fillRect(const CGRect& rect) { fillPath(CGPath::rect(rect)); }

void CGContext::strokeRect(const CGRect& rect) { strokePath(CGPath::rect(rect)); }

void CGContext::fillPath(const CGPath& path, CGPathFillRule rule)
{
    cairo_new_path(cr_);
    path.apply(cr_);
    cairo_set_fill_rule(cr_, cairoFillRule(rule));
    setSource(state_.fillColor);
    cairo_fill(cr_);
}

void CGContext::strokePath(const CGPath& path)
{
    cairo_new_path(cr_);
    path.apply(cr_);
    applyStrokeSettings();
    cairo_stroke(cr_);
}

void CGContext::strokeLine(CGPoint from, CGPoint to)
{
    CGPath path;
    path.moveTo(from);
    path.addLineTo(to);
    strokePath(path);
}

void CGContext::clip(const CGPath& path, CGPathFillRule rule)
{
    cairo_new_path(cr_);
    path.apply(cr_);
    cairo_set_fill_rule(cr_, cairoFillRule(rule));
    cairo_clip(cr_);
}

void CGContext::clipToRect(const CGRect& rect) { clip(CGPath::rect(rect)); }

void CGContext::drawImage(const UIImage* image, const CGRect& rect)
{
    if (!image || rect.isEmpty() || image->pixelWidth() <= 0 || image->pixelHeight() <= 0)
        return;
    const CGRect r = rect.standardized();
    cairo_save(cr_);
    cairo_rectangle(cr_, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_clip(cr_);
    cairo_translate(cr_, r.origin.x, r.origin.y);
    cairo_scale(cr_, r.size.width / image->pixelWidth(), r.size.height / image->pixelHeight());
    cairo_set_source_surface(cr_, image->surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
    // Pad so scaled edges are not blended with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void CGContext::beginTransparencyLayer(CGFloat alpha)
{
    cairo_push_group(cr_);
    layerAlphas_.push_back(alpha);
}

void CGContext::endTransparencyLayer()
{
    if (layerAlphas_.empty())
        return;
    cairo_pop_group_to_source(cr_);
    cairo_paint_with_alpha(cr_, layerAlphas_.back());
    layerAlphas_.pop_back();
}
