#include "platform/ui/ViewRenderer.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cairo.h>
#include <cmath>

namespace {

// Below this opacity a view is treated as invisible (and is not hit either).
constexpr CGFloat invisibleAlpha = 0.01;

std::shared_ptr<UIImage> paintImage(CGSize size, CGFloat scale, const std::function<void(CGContext&)>& paint)
{
    if (scale <= 0)
        scale = UIScreen::main().scale();
    const int width = std::max(1, static_cast<int>(std::ceil(size.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.height * scale)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    CGContext context(cr);
    paint(context);
    cairo_destroy(cr);
    auto image = UIImage::fromSurface(surface, scale);
    cairo_surface_destroy(surface);
    return image;
}

} // namespace

void ViewRenderer::drawBox(const CALayer& layer, const CGRect& bounds, CGFloat alpha, CGContext& context,
                           const std::function<void()>& content)
{
    const bool grouped = alpha < 1;
    if (grouped)
        context.beginTransparencyLayer(alpha);
    const CGFloat radius = layer.cornerRadius();
    if (layer.backgroundColor() && layer.backgroundColor()->alphaComponent() > 0) {
        context.setFillColor(*layer.backgroundColor());
        context.fillPath(CGPath::roundedRect(bounds, radius));
    }
    context.saveGState();
    if (layer.masksToBounds())
        context.clip(CGPath::roundedRect(bounds, radius));
    content();
    context.restoreGState();
    if (layer.borderWidth() > 0) {
        const CGFloat width = layer.borderWidth();
        context.setStrokeColor(layer.borderColor());
        context.setLineWidth(width);
        context.strokePath(CGPath::roundedRect(bounds.insetBy(width / 2, width / 2), std::max(0.0, radius - width / 2)));
    }
    if (grouped)
        context.endTransparencyLayer();
}

void ViewRenderer::renderLayer(CALayer& layer, CGContext& context)
{
    if (layer.isHidden() || layer.opacity() < invisibleAlpha)
        return;
    context.saveGState();
    context.translate(layer.frame().origin.x, layer.frame().origin.y);
    drawBox(layer, layer.bounds(), layer.opacity(), context, [&] {
        layer.drawInContext(context);
        for (const auto& sublayer : layer.sublayers())
            renderLayer(*sublayer, context);
    });
    context.restoreGState();
}

void ViewRenderer::renderSubtree(UIView& view, CGContext& context)
{
    view.clearNeedsDisplay();
    if (view.isHidden() || view.alpha() < invisibleAlpha)
        return;
    const CGRect bounds = view.bounds();
    context.saveGState();
    context.translate(view.frame().origin.x - bounds.origin.x, view.frame().origin.y - bounds.origin.y);
    // A subview drawing can remove views; walk copies.
    const auto subviews = view.subviews();
    const auto sublayers = view.layer().sublayers();
    drawBox(view.layer(), bounds, view.alpha(), context, [&] {
        context.saveGState();
        context.clipToRect(bounds);
        view.draw(context, bounds);
        context.restoreGState();
        for (const auto& subview : subviews)
            renderSubtree(*subview, context);
        for (const auto& sublayer : sublayers)
            renderLayer(*sublayer, context);
    });
    context.restoreGState();
}

void ViewRenderer::render(UIView& view, CGContext& context)
{
    context.saveGState();
    context.translate(-view.frame().origin.x, -view.frame().origin.y);
    renderSubtree(view, context);
    context.restoreGState();
}

std::shared_ptr<UIImage> ViewRenderer::snapshot(UIView& view, CGFloat scale)
{
    return paintImage(view.bounds().size, scale, [&](CGContext& context) { render(view, context); });
}

std::shared_ptr<UIImage> ViewRenderer::snapshotScreen(const std::vector<std::shared_ptr<UIWindow>>& windows,
                                                      CGFloat scale)
{
    const CGRect screen = UIScreen::main().bounds();
    return paintImage(screen.size, scale, [&](CGContext& context) {
        context.setFillColor(UIColor::black());
        context.fillRect(screen);
        for (const auto& window : windows)
            if (!window->isHidden())
                renderSubtree(*window, context);
    });
}
