#include "platform/ui/CGPath.h"

#include <cairo.h>
#include <numbers>

void CGPath::moveTo(CGPoint point) { elements_.push_back({Kind::Move, {point}}); }

void CGPath::addLineTo(CGPoint point) { elements_.push_back({Kind::Line, {point}}); }

void CGPath::addCurveTo(CGPoint control1, CGPoint control2, CGPoint end)
{
    elements_.push_back({Kind::Curve, {control1, control2, end}});
}

void CGPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle)
{
    Element element{Kind::Arc, {center}};
    element.radius = radius;
    element.startAngle = startAngle;
    element.endAngle = endAngle;
    elements_.push_back(element);
}

void CGPath::closeSubpath() { elements_.push_back({Kind::Close, {}}); }

void CGPath::addRect(const CGRect& rect)
{
    const CGRect r = rect.standardized();
    moveTo(r.origin);
    addLineTo({r.maxX(), r.minY()});
    addLineTo({r.maxX(), r.maxY()});
    addLineTo({r.minX(), r.maxY()});
    closeSubpath();
}

void CGPath::addRoundedRect(const CGRect& rect, CGFloat cornerRadius)
{
    const CGRect r = rect.standardized();
    const CGFloat radius = std::clamp(cornerRadius, 0.0, std::min(r.width(), r.height()) / 2);
    if (radius <= 0) {
        addRect(r);
        return;
    }
    constexpr CGFloat quarter = std::numbers::pi / 2;
    moveTo({r.minX() + radius, r.minY()});
    addArc({r.maxX() - radius, r.minY() + radius}, radius, -quarter, 0);
    addArc({r.maxX() - radius, r.maxY() - radius}, radius, 0, quarter);
    addArc({r.minX() + radius, r.maxY() - radius}, radius, quarter, 2 * quarter);
    addArc({r.minX() + radius, r.minY() + radius}, radius, 2 * quarter, 3 * quarter);
    closeSubpath();
}

void CGPath::addEllipse(const CGRect& rect)
{
    const CGRect r = rect.standardized();
    if (r.isEmpty())
        return;
    // A unit circle stretched to the rectangle, built from four curves so no transform is kept.
    constexpr CGFloat k = 0.5522847498307936;
    const CGFloat rx = r.width() / 2;
    const CGFloat ry = r.height() / 2;
    const CGPoint c = r.center();
    moveTo({c.x + rx, c.y});
    addCurveTo({c.x + rx, c.y + k * ry}, {c.x + k * rx, c.y + ry}, {c.x, c.y + ry});
    addCurveTo({c.x - k * rx, c.y + ry}, {c.x - rx, c.y + k * ry}, {c.x - rx, c.y});
    addCurveTo({c.x - rx, c.y - k * ry}, {c.x - k * rx, c.y - ry}, {c.x, c.y - ry});
    addCurveTo({c.x + k * rx, c.y - ry}, {c.x + rx, c.y - k * ry}, {c.x + rx, c.y});
    closeSubpath();
}

void CGPath::apply(cairo_t* cr) const
{
    for (const Element& e : elements_) {
        switch (e.kind) {
        case Kind::Move:
            cairo_move_to(cr, e.points[0].x, e.points[0].y);
            break;
        case Kind::Line:
            cairo_line_to(cr, e.points[0].x, e.points[0].y);
            break;
        case Kind::Curve:
            cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x, e.points[2].y);
            break;
        case Kind::Arc:
            cairo_arc(cr, e.points[0].x, e.points[0].y, e.radius, e.startAngle, e.endAngle);
            break;
        case Kind::Close:
            cairo_close_path(cr);
            break;
        }
    }
}

CGPath CGPath::rect(const CGRect& rect)
{
    CGPath path;
    path.addRect(rect);
    return path;
}

CGPath CGPath::roundedRect(const CGRect& rect, CGFloat cornerRadius)
{
    CGPath path;
    path.addRoundedRect(rect, cornerRadius);
    return path;
}
