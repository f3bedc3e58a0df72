#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class CALayer;
typedef struct _cairo cairo_t;
class CGContext;
class UIImage;
class UIView;
class UIWindow;

// The render pass: composites a view tree into a context. For each visible view: its shadow (if
// it casts one), background (with the corner radius), its own drawing, its subviews and then its
// plain sublayers (clipped when it masks to bounds), then its border on top; alpha applies to the
// view and everything in it. Hidden views and views with alpha below 0.01 are skipped. Rendering
// clears the views' redraw flags.
class ViewRenderer {
public:
    // Draws the view with its top-left corner at the context's origin.
    static void render(UIView& view, CGContext& context);
    // An offscreen image of the view at a scale (the screen's when 0).
    static std::shared_ptr<UIImage> snapshot(UIView& view, CGFloat scale = 0);
    // The screen as the user sees it: the windows back to front over black.
    static std::shared_ptr<UIImage> snapshotScreen(const std::vector<std::shared_ptr<UIWindow>>& windows,
                                                   CGFloat scale = 0);

private:
    static void renderSubtree(UIView& view, CGContext& context);
    static void renderLayer(CALayer& layer, CGContext& context);
    // Shadow, background, clipped content and border of one layer box in its own coordinates; the
    // content draws into the context it is handed.
    static void drawBox(const CALayer& layer, const CGRect& bounds, CGFloat alpha, CGContext& context,
                        const std::function<void(CGContext&)>& content);
    static void drawBody(const CALayer& layer, const CGRect& bounds, CGContext& context,
                         const std::function<void(CGContext&)>& content);
    // The shape of the box (drawn again into an alpha mask), blurred and moved, in the shadow's
    // colour; only the pixels that can reach the clip are worked on.
    static void drawShadow(const CALayer& layer, const CGRect& bounds, CGContext& context,
                           const std::function<void(CGContext&)>& content);
    // The pixel rectangle that covers a rectangle of the current user space.
    static CGRect deviceRect(cairo_t* cr, const CGRect& rect);
};
