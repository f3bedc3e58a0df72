#include "platform/ui/ViewRenderer.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/ShadowBlur.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <cairo.h>
#include <cmath>
#include <initializer_list>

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
                           const std::function<void(CGContext&)>& content)
{
    const bool grouped = alpha < 1;
    if (grouped)
        context.beginTransparencyLayer(alpha);
    if (layer.castsShadow())
        drawShadow(layer, bounds, context, content);
    drawBody(layer, bounds, context, content);
    if (grouped)
        context.endTransparencyLayer();
}

void ViewRenderer::drawBody(const CALayer& layer, const CGRect& bounds, CGContext& context,
                            const std::function<void(CGContext&)>& content)
{
    const CGFloat radius = layer.cornerRadius();
    if (layer.backgroundColor() && layer.backgroundColor()->alphaComponent() > 0) {
        context.setFillColor(*layer.backgroundColor());
        context.fillPath(CGPath::roundedRect(bounds, radius));
    }
    context.saveGState();
    if (layer.masksToBounds())
        context.clip(CGPath::roundedRect(bounds, radius));
    content(context);
    context.restoreGState();
    if (layer.borderWidth() > 0) {
        const CGFloat width = layer.borderWidth();
        context.setStrokeColor(layer.borderColor());
        context.setLineWidth(width);
        context.strokePath(CGPath::roundedRect(bounds.insetBy(width / 2, width / 2), std::max(0.0, radius - width / 2)));
    }
}

void ViewRenderer::drawShadow(const CALayer& layer, const CGRect& bounds, CGContext& context,
                              const std::function<void(CGContext&)>& content)
{
    cairo_t* cr = context.cairo();
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);
    // The render pass only moves and scales, so one factor turns points into pixels.
    const double scale = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    const double sigma = layer.shadowRadius() * scale;
    const int reach = ShadowBlur::reach(sigma) + 1;
    double offsetX = layer.shadowOffset().width;
    double offsetY = layer.shadowOffset().height;
    cairo_user_to_device_distance(cr, &offsetX, &offsetY);

    // The pixels whose shape can blur into what is drawn now: the layer's area, widened by the
    // blur, within the clip moved back by the offset and widened by the blur.
    const CGRect area = deviceRect(cr, bounds).insetBy(-reach, -reach);
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    const CGRect clip = deviceRect(cr, CGRect { clipLeft, clipTop, clipRight - clipLeft, clipBottom - clipTop })
                            .offsetBy(-offsetX, -offsetY)
                            .insetBy(-reach, -reach);
    const CGRect needed = area.intersection(clip);
    if (needed.isEmpty())
        return;
    const int left = static_cast<int>(std::floor(needed.minX()));
    const int top = static_cast<int>(std::floor(needed.minY()));
    const int width = static_cast<int>(std::ceil(needed.maxX())) - left;
    const int height = static_cast<int>(std::ceil(needed.maxY())) - top;
    if (width <= 0 || height <= 0)
        return;

    // The shape: the layer drawn again, unclipped, into an alpha mask at the same pixels.
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* maskCairo = cairo_create(mask);
    cairo_matrix_t shifted = matrix;
    shifted.x0 -= left;
    shifted.y0 -= top;
    cairo_set_matrix(maskCairo, &shifted);
    CGContext maskContext(maskCairo);
    drawBody(layer, bounds, maskContext, content);
    cairo_destroy(maskCairo);
    ShadowBlur::blurAlpha(mask, sigma);

    const UIColor& color = layer.shadowColor();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, color.redComponent(), color.greenComponent(), color.blueComponent(),
                          color.alphaComponent() * layer.shadowOpacity());
    cairo_mask_surface(cr, mask, left + offsetX, top + offsetY);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

CGRect ViewRenderer::deviceRect(cairo_t* cr, const CGRect& rect)
{
    double minX = INFINITY;
    double minY = INFINITY;
    double maxX = -INFINITY;
    double maxY = -INFINITY;
    for (const CGPoint corner : { CGPoint { rect.minX(), rect.minY() }, CGPoint { rect.maxX(), rect.minY() },
             CGPoint { rect.minX(), rect.maxY() }, CGPoint { rect.maxX(), rect.maxY() } }) {
        double x = corner.x;
        double y = corner.y;
        cairo_user_to_device(cr, &x, &y);
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    return { minX, minY, maxX - minX, maxY - minY };
}

void ViewRenderer::renderLayer(CALayer& layer, CGContext& context)
{
    if (layer.isHidden() || layer.opacity() < invisibleAlpha)
        return;
    context.saveGState();
    context.translate(layer.frame().origin.x, layer.frame().origin.y);
    drawBox(layer, layer.bounds(), layer.opacity(), context, [&](CGContext& target) {
        layer.drawInContext(target);
        for (const auto& sublayer : layer.sublayers())
            renderLayer(*sublayer, target);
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
    drawBox(view.layer(), bounds, view.alpha(), context, [&](CGContext& target) {
        target.saveGState();
        target.clipToRect(bounds);
        view.draw(target, bounds);
        target.restoreGState();
        for (const auto& subview : subviews)
            renderSubtree(*subview, target);
        for (const auto& sublayer : sublayers)
            renderLayer(*sublayer, target);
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
