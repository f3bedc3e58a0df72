#include "platform/ui/CGPath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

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

namespace {

// One flattened piece of a path: a run of connected points.
using Polyline = std::vector<CGPoint>;

std::vector<Polyline> flattenedPieces(const CGPath& path)
{
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    path.apply(cr);
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    std::vector<Polyline> pieces;
    CGPoint subpathStart {};
    for (int i = 0; flat && flat->status == CAIRO_STATUS_SUCCESS && i < flat->num_data; i += flat->data[i].header.length) {
        const cairo_path_data_t& data = flat->data[i];
        switch (data.header.type) {
        case CAIRO_PATH_MOVE_TO:
            subpathStart = { flat->data[i + 1].point.x, flat->data[i + 1].point.y };
            pieces.push_back({ subpathStart });
            break;
        case CAIRO_PATH_LINE_TO:
            if (pieces.empty())
                pieces.push_back({ subpathStart });
            pieces.back().push_back({ flat->data[i + 1].point.x, flat->data[i + 1].point.y });
            break;
        case CAIRO_PATH_CLOSE_PATH:
            if (!pieces.empty())
                pieces.back().push_back(subpathStart);
            break;
        case CAIRO_PATH_CURVE_TO:
            break; // a flat copy holds none
        }
    }
    if (flat)
        cairo_path_destroy(flat);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    return pieces;
}

CGFloat segmentLength(CGPoint from, CGPoint to) { return std::hypot(to.x - from.x, to.y - from.y); }

CGPoint pointAlong(CGPoint from, CGPoint to, CGFloat fraction)
{
    return { from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction };
}

} // namespace

CGPath CGPath::trimmed(CGFloat startFraction, CGFloat endFraction) const
{
    startFraction = std::clamp(startFraction, 0.0, 1.0);
    endFraction = std::clamp(endFraction, 0.0, 1.0);
    CGPath result;
    if (endFraction <= startFraction)
        return result;
    const auto pieces = flattenedPieces(*this);
    CGFloat total = 0;
    for (const auto& piece : pieces)
        for (std::size_t i = 1; i < piece.size(); ++i)
            total += segmentLength(piece[i - 1], piece[i]);
    if (total <= 0)
        return result;
    const CGFloat from = startFraction * total;
    const CGFloat to = endFraction * total;
    CGFloat travelled = 0;
    for (const auto& piece : pieces) {
        bool drawing = false;
        for (std::size_t i = 1; i < piece.size(); ++i) {
            const CGFloat length = segmentLength(piece[i - 1], piece[i]);
            const CGFloat segmentStart = travelled;
            const CGFloat segmentEnd = travelled + length;
            travelled = segmentEnd;
            if (length <= 0 || segmentEnd <= from || segmentStart >= to)
                continue;
            const CGFloat enter = std::max(from, segmentStart);
            const CGFloat leave = std::min(to, segmentEnd);
            const CGPoint start = pointAlong(piece[i - 1], piece[i], (enter - segmentStart) / length);
            if (!drawing) {
                result.moveTo(start);
                drawing = true;
            }
            result.addLineTo(pointAlong(piece[i - 1], piece[i], (leave - segmentStart) / length));
        }
    }
    return result;
}
