#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <vector>

class UIView;
class UIWebView;
class UIWindow;
typedef struct _cairo cairo_t;

// Where a web view shows on screen and whether it shows at all (its window is on screen, no
// ancestor is hidden or transparent, and some of it lies inside what clips it).
struct WebViewPlacement {
    std::shared_ptr<UIWebView> webView;
    CGRect frame;
    bool visible = false;
};

// The screen as both hosts show it: the application's visible windows by level, laid out and drawn
// when something in them changed, the areas that changed, and what lies where for input. The
// desktop host draws it into its window; the headless host into an image. Main thread only.
class HostScreen {
public:
    // Lays out what needs it and tells whether a redraw is due: a view asked for one, or windows
    // came, went or changed order since the last render.
    bool update();
    // The same question without laying out (cheap enough to ask after every turn of the loop).
    bool needsRedraw() const;
    // The screen areas that need drawing again, in points, clipped to the screen (none for changes
    // wholly off screen); the whole screen after window changes.
    std::vector<CGRect> dirtyRects() const;
    // Draws every visible window back to front over black, in points, and clears the redraw marks.
    void render(cairo_t* cr);
    // Draws what covers the web view: views painted after it in its window and the windows in
    // front, clipped to the web view's frame (the real page is shown beneath by the desktop host).
    void renderAbove(const UIWebView& webView, cairo_t* cr) const;

    std::vector<WebViewPlacement> webViewPlacements() const;
    // The web view at the point when nothing drawn covers it there.
    static std::shared_ptr<UIWebView> webViewAt(CGPoint screenPoint);
    static CGRect screenFrame(const UIView& view);

private:
    bool windowsChanged() const;
    std::vector<std::weak_ptr<UIWindow>> renderedWindows_;
};
