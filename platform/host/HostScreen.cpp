#include "platform/host/HostScreen.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/ViewRenderer.h"
#include "platform/web/UIWebView.h"

#include <algorithm>
#include <cairo.h>

namespace {

constexpr CGFloat invisibleAlpha = 0.01;

bool anyNeedsLayout(const UIView& view)
{
    if (view.isHidden())
        return false;
    if (view.needsLayout())
        return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(), [](const auto& child) { return anyNeedsLayout(*child); });
}

void collectDirty(const UIView& view, std::vector<CGRect>& rects)
{
    if (view.isHidden() || !view.subtreeNeedsDisplay())
        return;
    if (view.needsDisplay()) {
        rects.push_back(HostScreen::screenFrame(view));
        return;
    }
    for (const auto& child : view.subviews())
        collectDirty(*child, rects);
}

void collectWebViews(const std::shared_ptr<UIView>& view, CGRect clip, std::vector<WebViewPlacement>& out)
{
    if (view->isHidden() || view->alpha() < invisibleAlpha)
        return;
    const CGRect frame = HostScreen::screenFrame(*view);
    if (auto webView = std::dynamic_pointer_cast<UIWebView>(view)) {
        const CGRect shown = frame.intersection(clip);
        out.push_back({webView, frame, !shown.isEmpty()});
        return;
    }
    const CGRect childClip = view->clipsToBounds() ? clip.intersection(frame) : clip;
    for (const auto& child : view->subviews())
        collectWebViews(child, childClip, out);
}

// Draws a view where it sits on screen.
void renderAtScreenPosition(UIView& view, CGContext& context)
{
    const CGRect frame = HostScreen::screenFrame(view);
    context.saveGState();
    context.translate(frame.origin.x, frame.origin.y);
    ViewRenderer::render(view, context);
    context.restoreGState();
}

} // namespace

CGRect HostScreen::screenFrame(const UIView& view)
{
    const CGPoint origin = view.convertPointToScreen(view.bounds().origin);
    return {origin, view.bounds().size};
}

bool HostScreen::windowsChanged() const
{
    const auto windows = UIApplication::shared().windows();
    if (windows.size() != renderedWindows_.size())
        return true;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (renderedWindows_[i].lock() != windows[i])
            return true;
    return false;
}

bool HostScreen::update()
{
    for (const auto& window : UIApplication::shared().windows())
        window->layoutIfNeeded();
    return needsRedraw();
}

bool HostScreen::needsRedraw() const
{
    const auto windows = UIApplication::shared().windows();
    return windowsChanged()
        || std::any_of(windows.begin(), windows.end(), [](const auto& window) { return window->subtreeNeedsDisplay() || anyNeedsLayout(*window); });
}

std::vector<CGRect> HostScreen::dirtyRects() const
{
    const CGRect screen = UIScreen::main().bounds();
    if (windowsChanged())
        return {screen};
    std::vector<CGRect> changed;
    for (const auto& window : UIApplication::shared().windows())
        collectDirty(*window, changed);
    // A view off screen (a carousel's next page) has nothing to repaint; an area outside the
    // window would never be drawn, so it must not be handed out as if it would.
    std::vector<CGRect> rects;
    for (const auto& rect : changed)
        if (const CGRect shown = rect.intersection(screen); !shown.isEmpty())
            rects.push_back(shown);
    return rects;
}

void HostScreen::render(cairo_t* cr)
{
    CGContext context(cr);
    context.setFillColor(UIColor::black());
    context.fillRect(UIScreen::main().bounds());
    renderedWindows_.clear();
    for (const auto& window : UIApplication::shared().windows()) {
        renderedWindows_.push_back(window);
        renderAtScreenPosition(*window, context);
    }
}

void HostScreen::renderAbove(const UIWebView& webView, cairo_t* cr) const
{
    const auto window = webView.window();
    if (!window)
        return;
    CGContext context(cr);
    context.saveGState();
    context.clipToRect(screenFrame(webView));
    // Later siblings of the web view and of each of its ancestors are painted over it.
    const UIView* below = &webView;
    for (auto parent = webView.superview(); parent; below = parent.get(), parent = parent->superview()) {
        const auto& siblings = parent->subviews();
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& child) { return child.get() == below; });
        if (it == siblings.end())
            continue;
        for (++it; it < siblings.end(); ++it)
            if (!(*it)->isHidden())
                renderAtScreenPosition(**it, context);
    }
    const auto windows = UIApplication::shared().windows();
    auto front = std::find(windows.begin(), windows.end(), window);
    if (front != windows.end())
        for (++front; front < windows.end(); ++front)
            renderAtScreenPosition(**front, context);
    context.restoreGState();
}

std::vector<WebViewPlacement> HostScreen::webViewPlacements() const
{
    std::vector<WebViewPlacement> placements;
    for (const auto& window : UIApplication::shared().windows())
        collectWebViews(window, screenFrame(*window).intersection(UIScreen::main().bounds()), placements);
    return placements;
}

std::shared_ptr<UIWebView> HostScreen::webViewAt(CGPoint screenPoint)
{
    for (auto view = UIApplication::shared().hitTest(screenPoint); view; view = view->superview())
        if (auto webView = std::dynamic_pointer_cast<UIWebView>(view))
            return webView;
    return nullptr;
}
