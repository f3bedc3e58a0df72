#pragma once

#include "platform/host/DesktopClipboard.h"
#include "platform/host/HostInput.h"

#include <cstdint>

typedef union _GdkEvent GdkEvent;
typedef struct _GtkWidget GtkWidget;
typedef struct _GtkIMContext GtkIMContext;

// Decides for every event of the desktop window (seen before GTK delivers it) who gets it: the
// real web view under the pointer when nothing drawn covers it there (the event goes on to
// WebKit), else the app through HostInput. A press and the moves and release that follow go to the
// same side. Keys go to the app while its canvas has the focus, through the input method first;
// the canvas takes the focus whenever something of the app becomes first responder. Escape is the
// app's back key wherever the focus is, when something of the app answers it.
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
    // Whether a responder of the app took the focus since followFocus last ran.
    bool focusMoved() const;
    // Whatever took the focus gets the keyboard: the canvas takes the desktop's keyboard focus
    // back from a page (a window opened from a page's button that focuses its field).
    void followFocus();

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
    std::uint64_t focusChangesSeen_ = 0;
    // The pinch going on: whether a web page takes it, and its scale at the last step.
    bool pinchOverWeb_ = false;
    double pinchScale_ = 1;
};
