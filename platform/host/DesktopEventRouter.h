#pragma once

#include "platform/host/DesktopClipboard.h"
#include "platform/host/HostInput.h"

typedef union _GdkEvent GdkEvent;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkIMContext GtkIMContext;

// Decides for every event of the desktop window (seen before GTK delivers it) who gets it: the
// real web view under the pointer when nothing drawn covers it there (the event goes on to
// WebKit), else the app through HostInput. A press and the moves and release that follow go to the
// same side. Keys go to the app while its canvas has the focus, through the input method first;
// Escape goes back wherever the focus is, when there is somewhere to go back to.
class DesktopEventRouter {
public:
    DesktopEventRouter(GtkWidget* canvas, GtkWidget* webLayer);
    ~DesktopEventRouter();
    DesktopEventRouter(const DesktopEventRouter&) = delete;
    DesktopEventRouter& operator=(const DesktopEventRouter&) = delete;

    // True when the event was the app's (and is not to go further).
    bool route(GdkEvent* event);
    // Tells the input method where the focused text is.
    void updateInputMethodCursor();

private:
    enum class PointerOwner { None, App, Web };
    bool routePointer(GdkEvent* event);
    bool routeKey(GdkEvent* event);
    bool routePinch(GdkEvent* event);
    bool isOverWebWidget(GdkEvent* event) const;
    CGPoint screenPoint(GdkEvent* event) const;

    static void onCommit(GtkIMContext* context, char* text, void* self);
    static void onPreeditChanged(GtkIMContext* context, void* self);

    GtkWidget* canvas_;
    GtkWidget* webLayer_;
    GtkIMContext* inputMethod_;
    HostInput input_;
    DesktopClipboard clipboard_;
    PointerOwner pointerOwner_ = PointerOwner::None;
    // The pinch going on: whether a web page takes it, and its scale at the last step.
    bool pinchOverWeb_ = false;
    double pinchScale_ = 1;
};
