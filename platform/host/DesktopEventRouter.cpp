#include "platform/host/DesktopEventRouter.h"

#include "platform/host/HostScreen.h"
#include "platform/ui/UIResponder.h"

#include <gtk/gtk.h>

namespace {

// Points a wheel notch scrolls, about three lines of text.
constexpr CGFloat wheelStep = 48;
// How far three fingers must travel sideways on a touchpad to count as the back swipe.
constexpr double backSwipeDistance = 80;
// The mouse's back button.
constexpr guint backButton = 8;

CGPoint wheelDelta(const GdkEventScroll& scroll)
{
    switch (scroll.direction) {
    case GDK_SCROLL_UP: return {0, -wheelStep};
    case GDK_SCROLL_DOWN: return {0, wheelStep};
    case GDK_SCROLL_LEFT: return {-wheelStep, 0};
    case GDK_SCROLL_RIGHT: return {wheelStep, 0};
    default: return {scroll.delta_x * wheelStep, scroll.delta_y * wheelStep};
    }
}

std::optional<HostKey> editingKey(const GdkEventKey& key)
{
    const bool control = (key.state & GDK_CONTROL_MASK) != 0;
    switch (key.keyval) {
    case GDK_KEY_Escape: return HostKey::Escape;
    case GDK_KEY_BackSpace: return HostKey::Backspace;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return HostKey::Return;
    case GDK_KEY_Left: return HostKey::Left;
    case GDK_KEY_Right: return HostKey::Right;
    case GDK_KEY_Home: return HostKey::Home;
    case GDK_KEY_End: return HostKey::End;
    case GDK_KEY_a: return control ? std::optional(HostKey::SelectAll) : std::nullopt;
    case GDK_KEY_c: return control ? std::optional(HostKey::Copy) : std::nullopt;
    case GDK_KEY_x: return control ? std::optional(HostKey::Cut) : std::nullopt;
    case GDK_KEY_v: return control ? std::optional(HostKey::Paste) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

DesktopEventRouter::DesktopEventRouter(GtkWidget* canvas, GtkWidget* webLayer)
    : canvas_(canvas)
    , webLayer_(webLayer)
    , inputMethod_(gtk_im_multicontext_new())
{
    g_signal_connect(inputMethod_, "commit", G_CALLBACK(onCommit), this);
    g_signal_connect(inputMethod_, "preedit-changed", G_CALLBACK(onPreeditChanged), this);
    g_signal_connect_swapped(canvas_, "realize", G_CALLBACK(+[](DesktopEventRouter* router) {
        gtk_im_context_set_client_window(router->inputMethod_, gtk_widget_get_window(router->canvas_));
    }), this);
    g_signal_connect_swapped(canvas_, "focus-in-event", G_CALLBACK(+[](DesktopEventRouter* router) {
        gtk_im_context_focus_in(router->inputMethod_);
        return FALSE;
    }), this);
    g_signal_connect_swapped(canvas_, "focus-out-event", G_CALLBACK(+[](DesktopEventRouter* router) {
        gtk_im_context_focus_out(router->inputMethod_);
        return FALSE;
    }), this);
}

DesktopEventRouter::~DesktopEventRouter()
{
    g_signal_handlers_disconnect_by_data(inputMethod_, this);
    g_signal_handlers_disconnect_by_data(canvas_, this);
    gtk_im_context_set_client_window(inputMethod_, nullptr);
    g_object_unref(inputMethod_);
}

CGPoint DesktopEventRouter::screenPoint(GdkEvent* event) const
{
    gdouble rootX = 0, rootY = 0;
    gdk_event_get_root_coords(event, &rootX, &rootY);
    gint originX = 0, originY = 0;
    if (GdkWindow* window = gtk_widget_get_window(canvas_))
        gdk_window_get_origin(window, &originX, &originY);
    return {rootX - originX, rootY - originY};
}

bool DesktopEventRouter::isOverWebWidget(GdkEvent* event) const
{
    GtkWidget* target = gtk_get_event_widget(event);
    return target && target != webLayer_ && gtk_widget_is_ancestor(target, webLayer_)
        && HostScreen::webViewAt(screenPoint(event)) != nullptr;
}

bool DesktopEventRouter::route(GdkEvent* event)
{
    switch (event->type) {
    case GDK_KEY_PRESS:
    case GDK_KEY_RELEASE:
        return routeKey(event);
    case GDK_TOUCHPAD_SWIPE:
        if (event->touchpad_swipe.phase == GDK_TOUCHPAD_GESTURE_PHASE_END && event->touchpad_swipe.n_fingers >= 3
            && event->touchpad_swipe.dx > backSwipeDistance)
            input_.goBack();
        return true;
    case GDK_TOUCHPAD_PINCH:
        return routePinch(event);
    case GDK_GRAB_BROKEN:
        if (pointerOwner_ == PointerOwner::App)
            input_.pointerCancelled();
        pointerOwner_ = PointerOwner::None;
        return false;
    default:
        return routePointer(event);
    }
}

bool DesktopEventRouter::routePointer(GdkEvent* event)
{
    switch (event->type) {
    case GDK_BUTTON_PRESS:
        if (event->button.button == backButton) {
            input_.goBack();
            return true;
        }
        if (event->button.button != GDK_BUTTON_PRIMARY)
            return pointerOwner_ == PointerOwner::App || !isOverWebWidget(event);
        if (isOverWebWidget(event)) {
            pointerOwner_ = PointerOwner::Web;
            return false;
        }
        pointerOwner_ = PointerOwner::App;
        gtk_widget_grab_focus(canvas_);
        input_.pointerPressed(screenPoint(event));
        return true;
    case GDK_2BUTTON_PRESS:
    case GDK_3BUTTON_PRESS:
        // The toolkit counts repeated taps itself.
        return pointerOwner_ != PointerOwner::Web;
    case GDK_MOTION_NOTIFY:
        if (pointerOwner_ != PointerOwner::App)
            return false;
        input_.pointerMoved(screenPoint(event));
        return true;
    case GDK_BUTTON_RELEASE: {
        if (event->button.button != GDK_BUTTON_PRIMARY)
            return pointerOwner_ == PointerOwner::App;
        const auto owner = pointerOwner_;
        pointerOwner_ = PointerOwner::None;
        if (owner != PointerOwner::App)
            return false;
        input_.pointerReleased(screenPoint(event));
        return true;
    }
    case GDK_SCROLL:
        if (isOverWebWidget(event))
            return false;
        input_.scroll(screenPoint(event), wheelDelta(event->scroll));
        return true;
    default:
        return false;
    }
}

bool DesktopEventRouter::routePinch(GdkEvent* event)
{
    const GdkEventTouchpadPinch& pinch = event->touchpad_pinch;
    if (pinch.phase == GDK_TOUCHPAD_GESTURE_PHASE_BEGIN)
        pinchOverWeb_ = isOverWebWidget(event);
    if (pinchOverWeb_)
        return false;
    // The event's scale is against the start of the gesture; the app zooms step by step.
    switch (pinch.phase) {
    case GDK_TOUCHPAD_GESTURE_PHASE_BEGIN:
        pinchScale_ = 1;
        return true;
    case GDK_TOUCHPAD_GESTURE_PHASE_UPDATE:
        if (pinch.scale > 0 && pinchScale_ > 0)
            input_.pinch(screenPoint(event), pinch.scale / pinchScale_);
        pinchScale_ = pinch.scale;
        return true;
    default:
        return true;
    }
}

bool DesktopEventRouter::routeKey(GdkEvent* event)
{
    // Escape goes back also while a page has the keyboard, as it does over the drawn app.
    if (!gtk_widget_has_focus(canvas_))
        return event->type == GDK_KEY_PRESS && event->key.keyval == GDK_KEY_Escape && input_.goBack();
    if (gtk_im_context_filter_keypress(inputMethod_, &event->key))
        return true;
    if (event->type != GDK_KEY_PRESS)
        return true;
    const auto key = editingKey(event->key);
    if (key == HostKey::Paste)
        clipboard_.readThen([this] { input_.key(HostKey::Paste); });
    else if (key)
        input_.key(*key);
    return true;
}

bool DesktopEventRouter::focusMoved() const
{
    return UIResponder::focusChanges() != focusChangesSeen_;
}

void DesktopEventRouter::followFocus()
{
    if (!focusMoved())
        return;
    focusChangesSeen_ = UIResponder::focusChanges();
    if (!gtk_widget_has_focus(canvas_))
        gtk_widget_grab_focus(canvas_);
}

void DesktopEventRouter::updateInputMethodCursor()
{
    const auto frame = input_.focusedTextFrame();
    if (!frame)
        return;
    const GdkRectangle area {static_cast<int>(frame->origin.x), static_cast<int>(frame->origin.y),
        static_cast<int>(frame->width()), static_cast<int>(frame->height())};
    gtk_im_context_set_cursor_location(inputMethod_, &area);
}

void DesktopEventRouter::onCommit(GtkIMContext*, char* text, void* self)
{
    static_cast<DesktopEventRouter*>(self)->input_.commit(text ? text : "");
}

void DesktopEventRouter::onPreeditChanged(GtkIMContext* context, void* self)
{
    gchar* text = nullptr;
    gint cursor = 0;
    gtk_im_context_get_preedit_string(context, &text, nullptr, &cursor);
    static_cast<DesktopEventRouter*>(self)->input_.preeditChanged(text ? text : "", cursor);
    g_free(text);
}
