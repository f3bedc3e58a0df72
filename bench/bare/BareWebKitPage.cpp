// The bare web engine for the first-page benchmark: a WebKitGTK program that opens a window of
// the phone's size and, once that window is on screen, loads one page in a new web view, then
// writes the milliseconds from the load's start to the page's first contentful paint to
// RESULT_FILE and quits.
//
//   bench_bare_webkit_page URL RESULT_FILE

#include <chrono>
#include <cstdio>
#include <string>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "../FirstPaintProbe.h"

namespace {

struct Page {
    const char* url = nullptr;
    GtkWidget* window = nullptr;
    std::chrono::steady_clock::time_point start;
    double milliseconds = -1;
};

gboolean loadPage(gpointer data)
{
    auto* page = static_cast<Page*>(data);
    page->start = std::chrono::steady_clock::now();
    GtkWidget* webView = webkit_web_view_new_with_context(webkit_web_context_new_ephemeral());
    gtk_container_add(GTK_CONTAINER(page->window), webView);
    watchFirstContentfulPaint(webView, [page] {
        page->milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - page->start).count();
        gtk_main_quit();
    });
    gtk_widget_show(webView);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(webView), page->url);
    return G_SOURCE_REMOVE;
}

} // namespace

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_bare_webkit_page URL RESULT_FILE\n");
        return 2;
    }
    Page page { argv[1] };
    page.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(page.window), 375, 667);
    // The page starts loading once the window's first frame is drawn, as the app's tap comes
    // after its window is up.
    g_signal_connect(page.window, "draw", G_CALLBACK(+[](GtkWidget* window, cairo_t*, gpointer data) {
        g_signal_handlers_disconnect_matched(window, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, data);
        g_idle_add(loadPage, data);
        return FALSE;
    }), &page);
    g_timeout_add_seconds(15, +[](gpointer) {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
    }, nullptr);
    gtk_widget_show(page.window);
    gtk_main();
    if (page.milliseconds < 0)
        return 1;
    const std::string result = std::to_string(page.milliseconds) + "\n";
    return g_file_set_contents(argv[2], result.c_str(), -1, nullptr) ? 0 : 1;
}
