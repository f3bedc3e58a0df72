// The bare toolkit for the start-up benchmark: a GTK program that opens a window of the phone's
// size, draws one frame and quits. It links GTK alone, as a program with nothing of its own would.

#include <gtk/gtk.h>

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 375, 667);
    gtk_container_add(GTK_CONTAINER(window), area);
    g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
        cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
        cairo_paint(cr);
        g_idle_add_full(G_PRIORITY_HIGH, +[](gpointer) {
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        }, nullptr, nullptr);
        return FALSE;
    }), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
