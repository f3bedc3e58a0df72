#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtk/gtk.h>

// A web page's first contentful paint as the user sees it, told apart the same way for the app
// and for the bare WebKit program: the end of the first drawing of the web view's widget inside a
// visible top-level window whose pixels are not all one colour (a page not yet painted shows its
// plain background).

// The first WebKit web view under `root`, depth first (found by type name: the benchmark does not
// link WebKit), leaving out views watched already (watchFirstContentfulPaint marks them).
inline GtkWidget* findWebView(GtkWidget* root)
{
    if (std::strcmp(G_OBJECT_TYPE_NAME(root), "WebKitWebView") == 0)
        return g_object_get_data(G_OBJECT(root), "ksmm-bench-watched") ? nullptr : root;
    if (!GTK_IS_CONTAINER(root))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    GtkWidget* found = nullptr;
    for (GList* child = children; child && !found; child = child->next)
        found = findWebView(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

// Whether what was drawn for the widget holds more than one colour.
inline bool drewContent(GtkWidget* widget, cairo_t* cr)
{
    // The widget's area within the clip, in the target's pixels: GTK draws a window's redrawn
    // region into a surface whose device offset places it, so a widget below the top of its
    // window is not at its device position in that surface.
    double left = 0;
    double top = 0;
    double right = gtk_widget_get_allocated_width(widget);
    double bottom = gtk_widget_get_allocated_height(widget);
    double clipLeft = 0;
    double clipTop = 0;
    double clipRight = 0;
    double clipBottom = 0;
    cairo_clip_extents(cr, &clipLeft, &clipTop, &clipRight, &clipBottom);
    left = std::max(left, clipLeft);
    top = std::max(top, clipTop);
    right = std::min(right, clipRight);
    bottom = std::min(bottom, clipBottom);
    cairo_user_to_device(cr, &left, &top);
    cairo_user_to_device(cr, &right, &bottom);
    cairo_surface_t* target = cairo_get_target(cr);
    double offsetX = 0;
    double offsetY = 0;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_flush(target);
    const cairo_rectangle_int_t area { static_cast<int>(left + offsetX), static_cast<int>(top + offsetY),
        static_cast<int>(right - left), static_cast<int>(bottom - top) };
    if (area.width <= 0 || area.height <= 0)
        return false;
    cairo_surface_t* image = cairo_surface_map_to_image(target, &area);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    bool varied = false;
    if (data && width > 0 && height > 0) {
        const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(data) & 0xFFFFFF;
        for (int y = 0; y < height && !varied; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width && !varied; ++x)
                varied = (row[x] & 0xFFFFFF) != first;
        }
    }
    cairo_surface_unmap_image(target, image);
    return varied;
}

// Calls `painted` once, after the first contentful drawing of the web view in a visible window.
inline void watchFirstContentfulPaint(GtkWidget* webView, std::function<void()> painted)
{
    struct Watch {
        std::function<void()> painted;
        bool done = false;
    };
    auto* watch = new Watch { std::move(painted) };
    g_object_set_data(G_OBJECT(webView), "ksmm-bench-watched", watch);
    g_signal_connect_data(webView, "draw", G_CALLBACK(+[](GtkWidget* widget, cairo_t* cr, gpointer data) {
        auto* state = static_cast<Watch*>(data);
        GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
        if (!state->done && GTK_IS_WINDOW(toplevel) && !GTK_IS_OFFSCREEN_WINDOW(toplevel)
            && gtk_widget_get_mapped(toplevel) && drewContent(widget, cr)) {
            state->done = true;
            state->painted();
        }
        return FALSE;
    }), watch, +[](gpointer data, GClosure*) { delete static_cast<Watch*>(data); }, G_CONNECT_AFTER);
}
