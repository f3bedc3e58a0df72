#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <gtk/gtk.h>

// A web page's first contentful paint as the user sees it, told apart the same way for the app
// and for the bare WebKit program: the end of the first drawing of the web view's widget inside a
// visible top-level window where the view's own pixels are not all one colour. What the window
// shows beneath or around the view does not count (the app's screen shows through a view that has
// not painted yet), nor does a page not yet painted, which shows its plain background.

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

// Whether the widget, drawn again alone into a clear image, shows more than one opaque colour.
inline bool drewContent(GtkWidget* widget)
{
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0)
        return false;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::optional<std::uint32_t> first;
    bool varied = false;
    for (int y = 0; y < height && !varied; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width && !varied; ++x) {
            if (row[x] >> 24 != 0xFF)
                continue;
            if (!first)
                first = row[x];
            varied = row[x] != *first;
        }
    }
    cairo_surface_destroy(image);
    return varied;
}

// Calls `painted` once, after the first contentful drawing of the web view in a visible window.
inline void watchFirstContentfulPaint(GtkWidget* webView, std::function<void()> painted)
{
    struct Watch {
        std::function<void()> painted;
        bool done = false;
        // Set while the view draws again into the probe's own image.
        bool drawingAlone = false;
    };
    auto* watch = new Watch { std::move(painted) };
    g_object_set_data(G_OBJECT(webView), "ksmm-bench-watched", watch);
    g_signal_connect_data(webView, "draw", G_CALLBACK(+[](GtkWidget* widget, cairo_t*, gpointer data) {
        auto* state = static_cast<Watch*>(data);
        GtkWidget* toplevel = gtk_widget_get_toplevel(widget);
        if (state->done || state->drawingAlone || !GTK_IS_WINDOW(toplevel) || GTK_IS_OFFSCREEN_WINDOW(toplevel)
            || !gtk_widget_get_mapped(toplevel))
            return FALSE;
        state->drawingAlone = true;
        const bool content = drewContent(widget);
        state->drawingAlone = false;
        if (content) {
            state->done = true;
            state->painted();
        }
        return FALSE;
    }), watch, +[](gpointer data, GClosure*) { delete static_cast<Watch*>(data); }, G_CONNECT_AFTER);
}
