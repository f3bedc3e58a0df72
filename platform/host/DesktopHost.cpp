#include "platform/host/DesktopHost.h"

#include "platform/host/DesktopEventRouter.h"
#include "platform/host/SystemBrowser.h"
#include "platform/host/WebViewWidgetPlacer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebKitWebEngine.h"

#include <cmath>
#include <gtk/gtk.h>

namespace {

GdkRectangle deviceArea(const CGRect& rect)
{
    const int left = static_cast<int>(std::floor(rect.minX()));
    const int top = static_cast<int>(std::floor(rect.minY()));
    return {left, top, static_cast<int>(std::ceil(rect.maxX())) - left, static_cast<int>(std::ceil(rect.maxY())) - top};
}

// The whole device pixels a draw paints, or null when its clip is not made of rectangles.
cairo_region_t* paintedRegion(cairo_t* cr)
{
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    cairo_region_t* region = nullptr;
    if (list->status == CAIRO_STATUS_SUCCESS) {
        region = cairo_region_create();
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& clip = list->rectangles[i];
            const int left = static_cast<int>(std::ceil(clip.x));
            const int top = static_cast<int>(std::ceil(clip.y));
            const cairo_rectangle_int_t area {left, top, static_cast<int>(std::floor(clip.x + clip.width)) - left,
                static_cast<int>(std::floor(clip.y + clip.height)) - top};
            if (area.width > 0 && area.height > 0)
                cairo_region_union_rectangle(region, &area);
        }
    }
    cairo_rectangle_list_destroy(list);
    return region;
}

} // namespace

// Runs after every turn of the main loop that may have changed the screen: its check is cheap
// (flags on the windows), and only when something changed does it lay out and invalidate.
struct DesktopHost::CheckSource {
    GSource source;
    DesktopHost* host;

    static gboolean prepare(GSource* source, gint* timeout)
    {
        *timeout = -1;
        return reinterpret_cast<CheckSource*>(source)->host->needsAttention();
    }
    static gboolean check(GSource* source) { return reinterpret_cast<CheckSource*>(source)->host->needsAttention(); }
    static gboolean dispatch(GSource* source, GSourceFunc, gpointer)
    {
        reinterpret_cast<CheckSource*>(source)->host->attend();
        return G_SOURCE_CONTINUE;
    }
};

bool DesktopHost::initialise()
{
    return WebKitWebEngine::install();
}

DesktopHost::DesktopHost(Options options)
    : options_(options)
{
    const CGSize size = UIScreen::main().bounds().size;
    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), "ksmm");
    gtk_window_set_resizable(GTK_WINDOW(window_), FALSE);

    GtkWidget* overlay = gtk_overlay_new();
    canvas_ = gtk_drawing_area_new();
    gtk_widget_set_size_request(canvas_, static_cast<int>(size.width), static_cast<int>(size.height));
    gtk_widget_set_can_focus(canvas_, TRUE);
    // A window gets only the input it asks for (or its parents do): the top level asks for the
    // mouse, the wheel (smooth scrolling too) and touchpad gestures over the drawn app. The
    // router reads them all by screen position.
    gtk_widget_add_events(window_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_BUTTON_MOTION_MASK
        | GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK | GDK_TOUCHPAD_GESTURE_MASK);
    webLayer_ = gtk_fixed_new();
    cover_ = gtk_drawing_area_new();
    gtk_container_add(GTK_CONTAINER(overlay), canvas_);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), webLayer_);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), cover_);
    // Input passes through both layers: to the web views' own windows, else to the canvas. The
    // cover's own window takes no input at all (an empty input shape), or it would hold every
    // event and hand it up to the top level, away from the pages under it.
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), webLayer_, TRUE);
    gtk_overlay_set_overlay_pass_through(GTK_OVERLAY(overlay), cover_, TRUE);
    cairo_region_t* noInput = cairo_region_create();
    gtk_widget_input_shape_combine_region(cover_, noInput);
    cairo_region_destroy(noInput);
    gtk_container_add(GTK_CONTAINER(window_), overlay);

    router_ = std::make_unique<DesktopEventRouter>(canvas_, webLayer_);
    placer_ = std::make_unique<WebViewWidgetPlacer>(webLayer_);

    g_signal_connect_swapped(canvas_, "draw", G_CALLBACK(+[](DesktopHost* host, cairo_t* cr) {
        host->drawCanvas(cr);
        return FALSE;
    }), this);
    g_signal_connect_swapped(cover_, "draw", G_CALLBACK(+[](DesktopHost* host, cairo_t* cr) {
        host->drawCover(cr);
        return FALSE;
    }), this);
    // Every event of this window is seen before GTK delivers it, so the app can take the ones
    // that land on what it draws, even over a web view.
    gdk_event_handler_set(+[](GdkEvent* event, gpointer data) {
        auto* host = static_cast<DesktopHost*>(data);
        GdkWindow* target = event->any.window;
        const bool ours = target && gtk_widget_get_window(host->window_)
            && gdk_window_get_toplevel(target) == gtk_widget_get_window(host->window_);
        if (!ours || !host->router_->route(event))
            gtk_main_do_event(event);
    }, this, nullptr);
    g_signal_connect_swapped(window_, "notify::scale-factor", G_CALLBACK(+[](DesktopHost* host) { host->updateScale(); }), this);
    g_signal_connect_swapped(window_, "delete-event", G_CALLBACK(+[](DesktopHost* host) {
        host->quit();
        return TRUE;
    }), this);

    static GSourceFuncs funcs = {CheckSource::prepare, CheckSource::check, CheckSource::dispatch, nullptr, nullptr, nullptr};
    checkSource_ = g_source_new(&funcs, sizeof(CheckSource));
    reinterpret_cast<CheckSource*>(checkSource_)->host = this;
    // Before GTK paints, so a change made in this turn is in the next frame.
    g_source_set_priority(checkSource_, GDK_PRIORITY_REDRAW - 1);
    g_source_attach(checkSource_, nullptr);
    // The monitor's scale before the app builds its screens, so images are drawn once, at the
    // scale they are shown in (a window not yet shown reports its monitor's scale).
    updateScale();
}

DesktopHost::~DesktopHost()
{
    gdk_event_handler_set(+[](GdkEvent* event, gpointer) { gtk_main_do_event(event); }, nullptr, nullptr);
    g_source_destroy(checkSource_);
    g_source_unref(checkSource_);
    router_.reset();
    placer_.reset();
    gtk_widget_destroy(window_);
}

int DesktopHost::run()
{
    gtk_widget_show_all(window_);
    updateScale();
    gtk_widget_grab_focus(canvas_);
    running_ = true;
    gtk_main();
    running_ = false;
    return 0;
}

void DesktopHost::quit()
{
    if (running_) {
        running_ = false;
        gtk_main_quit();
    }
}

void DesktopHost::updateScale()
{
    UIScreen::main().setScale(gtk_widget_get_scale_factor(window_));
    gtk_widget_queue_draw(window_);
}

bool DesktopHost::needsAttention()
{
    if (UIApplication::shared().openedURLs().size() != urlsHandedOver_ || placementDue_ || router_->focusMoved())
        return true;
    return !drawPending_ && screen_.needsRedraw();
}

void DesktopHost::attend()
{
    handOpenedURLsToBrowser();
    router_->followFocus();
    if (!drawPending_ && screen_.update()) {
        queueChangedAreas(nullptr);
        drawPending_ = true;
        placementDue_ = true;
    }
    if (placementDue_) {
        placementDue_ = false;
        placer_->place(screen_.webViewPlacements());
        router_->updateInputMethodCursor();
    }
}

bool DesktopHost::queueChangedAreas(const cairo_region_t* beingDrawn)
{
    auto rects = screen_.dirtyRects();
    if (rects.empty())
        rects.push_back(UIScreen::main().bounds());
    bool queued = false;
    for (const auto& rect : rects) {
        const GdkRectangle area = deviceArea(rect);
        if (beingDrawn && cairo_region_contains_rectangle(beingDrawn, &area) == CAIRO_REGION_OVERLAP_IN)
            continue;
        gtk_widget_queue_draw_area(canvas_, area.x, area.y, area.width, area.height);
        gtk_widget_queue_draw_area(cover_, area.x, area.y, area.width, area.height);
        queued = true;
    }
    return queued;
}

void DesktopHost::handOpenedURLsToBrowser()
{
    // The application records what it opens; the desktop is the one to open it.
    const auto& opened = UIApplication::shared().openedURLs();
    if (opened.size() < urlsHandedOver_)
        urlsHandedOver_ = 0;
    for (; urlsHandedOver_ < opened.size(); ++urlsHandedOver_)
        SystemBrowser::open(opened[urlsHandedOver_]);
}

void DesktopHost::drawCanvas(cairo_t* cr)
{
    // Rendering clears every view's redraw mark but paints only this frame's area. What changed
    // after the area was queued (a timer or an event in between) goes to the next frame, and the
    // web views are placed again after it; else it would stay stale on screen.
    if (screen_.update()) {
        cairo_region_t* painted = paintedRegion(cr);
        if (queueChangedAreas(painted))
            placementDue_ = true;
        if (painted)
            cairo_region_destroy(painted);
    }
    screen_.render(cr);
    drawPending_ = false;
    ++framesDrawn_;
    if (options_.exitAfterFirstFrame && framesDrawn_ == 1)
        g_idle_add_full(G_PRIORITY_HIGH, +[](gpointer host) {
            static_cast<DesktopHost*>(host)->quit();
            return G_SOURCE_REMOVE;
        }, this, nullptr);
    else if (options_.prepareWebPages && framesDrawn_ == 1)
        WebKitWebEngine::prepareSpareViewInBackground();
}

void DesktopHost::drawCover(cairo_t* cr)
{
    for (const auto& placement : screen_.webViewPlacements())
        if (placement.visible)
            screen_.renderAbove(*placement.webView, cr);
}
