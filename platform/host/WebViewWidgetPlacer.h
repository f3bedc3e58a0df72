#pragma once

#include <vector>

struct WebViewPlacement;
typedef struct _GtkWidget GtkWidget;

// Keeps the real web views' widgets where the app's web views are: adopted into the host's layer
// over the drawn app, moved and sized to each web view's frame, hidden when it is not on screen.
class WebViewWidgetPlacer {
public:
    explicit WebViewWidgetPlacer(GtkWidget* layer) : layer_(layer) {}
    void place(const std::vector<WebViewPlacement>& placements);

private:
    GtkWidget* layer_;
};
