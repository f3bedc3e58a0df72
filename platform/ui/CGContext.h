#pragma once

#include "platform/ui/CGPath.h"
#include "platform/ui/UIColor.h"

#include <vector>

class UIImage;
typedef struct _cairo cairo_t;

enum class CGPathFillRule { Winding, EvenOdd };
enum class CGLineCap { Butt, Round, Square };

// A drawing context in points (a cairo context underneath). Views draw into it in their own
// bounds coordinates; the render pass sets up the transform, clipping and opacity around them.
// Does not own the cairo context.
class CGContext {
public:
    explicit CGContext(cairo_t* cr) : cr_(cr) {}
    cairo_t* cairo() const { return cr_; }

    void saveGState();
    void restoreGState();
    void translate(CGFloat dx, CGFloat dy);
    void scale(CGFloat sx, CGFloat sy);

    void setFillColor(const UIColor& color) { state_.fillColor = color; }
    void setStrokeColor(const UIColor& color) { state_.strokeColor = color; }
    void setLineWidth(CGFloat width) { state_.lineWidth = width; }
    void setLineCap(CGLineCap cap) { state_.lineCap = cap; }
    const UIColor& fillColor() const { return state_.fillColor; }
    const UIColor& strokeColor() const { return state_.strokeColor; }

    void fillRect(const CGRect& rect);
    void strokeRect(const CGRect& rect);
    void fillPath(const CGPath& path, CGPathFillRule rule = CGPathFillRule::Winding);
    void strokePath(const CGPath& path);
    void strokeLine(CGPoint from, CGPoint to);
    // Intersects the clip with a path or rectangle (until the matching restoreGState).
    void clip(const CGPath& path, CGPathFillRule rule = CGPathFillRule::Winding);
    void clipToRect(const CGRect& rect);
    // Draws an image scaled to fill rect; a null image draws nothing.
    void drawImage(const UIImage* image, const CGRect& rect);

    // Everything drawn between these is composited once with the given opacity.
    void beginTransparencyLayer(CGFloat alpha);
    void endTransparencyLayer();

private:
    struct State {
        UIColor fillColor = UIColor::black();
        UIColor strokeColor = UIColor::black();
        CGFloat lineWidth = 1;
        CGLineCap lineCap = CGLineCap::Butt;
    };
    void setSource(const UIColor& color);
    void applyStrokeSettings();
    cairo_t* cr_;
    State state_;
    std::vector<State> savedStates_;
    std::vector<CGFloat> layerAlphas_;
};
