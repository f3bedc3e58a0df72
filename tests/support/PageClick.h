#pragma once

#include <gtk/gtk.h>

#include "platform/ui/Geometry.h"
#include "platform/web/UIWebView.h"
#include "platform/web/WebKitWebEngine.h"

// A click of the mouse's first button at a point of a page the real engine shows, delivered to the
// page's widget as the desktop delivers it: the page takes it as the user's (a user gesture, so
// the click may open a window). False when no real engine shows the web view. For tests that load
// WebKit.
inline bool clickPage(const UIWebView& webView, CGPoint point)
{
    for (const auto& engine : WebKitWebEngine::liveEngines()) {
        if (engine->owner().get() != &webView)
            continue;
        GtkWidget* widget = engine->widget();
        GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
        for (GdkEventType type : { GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE }) {
            GdkEvent* event = gdk_event_new(type);
            event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
            event->button.button = 1;
            event->button.x = point.x;
            event->button.y = point.y;
            event->button.time = GDK_CURRENT_TIME;
            if (type == GDK_BUTTON_RELEASE)
                event->button.state = GDK_BUTTON1_MASK;
            gdk_event_set_device(event, gdk_seat_get_pointer(seat));
            gtk_widget_event(widget, event);
            gdk_event_free(event);
        }
        return true;
    }
    return false;
}
