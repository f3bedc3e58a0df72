#pragma once

#include "platform/ui/Geometry.h"

#include <vector>

typedef struct _cairo cairo_t;

// A vector path: the shapes the app fills and strokes (rectangles, rounded rectangles, lines,
// arcs). Kept as a list of elements so it can be replayed into any drawing context.
class CGPath {
public:
    void moveTo(CGPoint point);
    void addLineTo(CGPoint point);
    void addCurveTo(CGPoint control1, CGPoint control2, CGPoint end);
    // An arc around center from startAngle to endAngle (radians, clockwise in screen coordinates).
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle);
    void addRect(const CGRect& rect);
    // A rectangle with quarter-circle corners (radius clamped to half the shorter side).
    void addRoundedRect(const CGRect& rect, CGFloat cornerRadius);
    void addEllipse(const CGRect& rect);
    void closeSubpath();

    bool isEmpty() const { return elements_.empty(); }
    // The part of the path between two fractions (0...1) of its length, as straight segments
    // (curves and arcs flattened): what a stroke with a stroke start and end draws. Empty when
    // end is not after start.
    CGPath trimmed(CGFloat startFraction, CGFloat endFraction) const;
    // Replays the path into a cairo context's current path.
    void apply(cairo_t* cr) const;

    static CGPath rect(const CGRect& rect);
    static CGPath roundedRect(const CGRect& rect, CGFloat cornerRadius);

private:
    enum class Kind { Move, Line, Curve, Arc, Close };
    struct Element {
        Kind kind;
        CGPoint points[3];
        CGFloat radius = 0;
        CGFloat startAngle = 0;
        CGFloat endAngle = 0;
    };
    std::vector<Element> elements_;
};
