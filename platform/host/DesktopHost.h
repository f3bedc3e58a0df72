#pragma once

#include "platform/host/HostScreen.h"

#include <cstddef>
#include <memory>

typedef struct _GtkWidget GtkWidget;
typedef struct _GSource GSource;
typedef struct _cairo cairo_t;
typedef struct _cairo_region cairo_region_t;
class DesktopEventRouter;
class WebViewWidgetPlacer;

// The desktop program's window: a phone-sized GTK window (375 × 667 points, scaled on HiDPI) that
// shows the application's windows and takes the user's input.
//
// Layers, bottom to top: the canvas the app is drawn on, the real web views placed where the app's
// web views are, and a layer that draws again whatever of the app lies over a web view (a HUD, an
// alert window), so the page never covers what the app shows above it. The canvas is redrawn
// only where views changed: after every turn of the main loop the screen is checked for views
// that asked to be redrawn or laid out.
//
// Addresses the application opened go to the desktop's browser (http and https only).
class DesktopHost {
public:
    struct Options {
        // Quit once the first frame is on screen (start-up measurements).
        bool exitAfterFirstFrame = false;
        // Once the first frame is on screen, load the web engine off the main thread and start its
        // processes for the first page in idle time (the app; tests that show no page leave it off).
        bool prepareWebPages = false;
    };

    // Opens GTK on the display and installs the real web engine. False without a display.
    static bool initialise();

    explicit DesktopHost(Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Shows the window and runs until it is closed; returns the exit status.
    int run();
    // Quits run() (from inside the loop).
    void quit();
    GtkWidget* window() const { return window_; }
    // Frames drawn so far.
    std::size_t framesDrawn() const { return framesDrawn_; }

private:
    struct CheckSource;
    bool needsAttention();
    void attend();
    // Queues the changed screen areas not inside `beingDrawn` (all of them when null); true when it
    // queued any.
    bool queueChangedAreas(const cairo_region_t* beingDrawn);
    void drawCanvas(cairo_t* cr);
    void drawCover(cairo_t* cr);
    void handOpenedURLsToBrowser();
    void updateScale();

    Options options_;
    HostScreen screen_;
    GtkWidget* window_ = nullptr;
    GtkWidget* canvas_ = nullptr;
    GtkWidget* webLayer_ = nullptr;
    GtkWidget* cover_ = nullptr;
    std::unique_ptr<DesktopEventRouter> router_;
    std::unique_ptr<WebViewWidgetPlacer> placer_;
    GSource* checkSource_ = nullptr;
    bool drawPending_ = false;
    // Views changed since the web views were last placed.
    bool placementDue_ = false;
    std::size_t framesDrawn_ = 0;
    std::size_t urlsHandedOver_ = 0;
    bool running_ = false;
};
