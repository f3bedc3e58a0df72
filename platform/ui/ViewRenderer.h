#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class CALayer;
class CGContext;
class UIImage;
class UIView;
class UIWindow;

// The render pass: composites a view tree into a context. For each visible view: background (with
// the corner radius), its own drawing, its subviews and then its plain sublayers (clipped when it
// masks to bounds), then its border on top; alpha applies to the view and everything in it. Hidden
// views and views with alpha below 0.01 are skipped. Rendering clears the views' redraw flags.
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
    // Background, clipped content and border of one layer box in its own coordinates.
    static void drawBox(const CALayer& layer, const CGRect& bounds, CGFloat alpha, CGContext& context,
                        const std::function<void()>& content);
};
