#include "platform/host/WebViewWidgetPlacer.h"

#include "platform/host/HostScreen.h"
#include "platform/web/UIWebView.h"
#include "platform/web/WebKitWebEngine.h"

#include <algorithm>
#include <cmath>
#include <gtk/gtk.h>

void WebViewWidgetPlacer::place(const std::vector<WebViewPlacement>& placements)
{
    for (const auto& engine : WebKitWebEngine::liveEngines()) {
        GtkWidget* widget = engine->widget();
        if (gtk_widget_get_parent(widget) != layer_) {
            g_object_ref(widget);
            if (GtkWidget* parent = gtk_widget_get_parent(widget))
                gtk_container_remove(GTK_CONTAINER(parent), widget);
            gtk_fixed_put(GTK_FIXED(layer_), widget, 0, 0);
            g_object_unref(widget);
        }
        const auto owner = engine->owner();
        const auto found = std::find_if(placements.begin(), placements.end(),
            [&](const WebViewPlacement& placement) { return placement.webView == owner; });
        if (found == placements.end() || !found->visible) {
            gtk_widget_hide(widget);
            continue;
        }
        const CGRect frame = found->frame;
        gtk_fixed_move(GTK_FIXED(layer_), widget, static_cast<int>(std::lround(frame.origin.x)), static_cast<int>(std::lround(frame.origin.y)));
        gtk_widget_set_size_request(widget, std::max(1, static_cast<int>(std::lround(frame.width()))),
            std::max(1, static_cast<int>(std::lround(frame.height()))));
        gtk_widget_show(widget);
    }
}
