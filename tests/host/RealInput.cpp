#include "tests/host/RealInput.h"

#include "platform/dispatch/RunLoop.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

namespace {

Display* xDisplay()
{
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display) ? GDK_DISPLAY_XDISPLAY(display) : nullptr;
}

// Moves the pointer and lets the toolkit see it arrive, as a hand on a mouse would, before a button
// is pressed there: the window a press goes to is the one the pointer was last seen over.
void moveTo(Display* display, GtkWidget* window, CGPoint point)
{
    gint originX = 0, originY = 0;
    gdk_window_get_origin(gtk_widget_get_window(window), &originX, &originY);
    XTestFakeMotionEvent(display, -1, originX + static_cast<int>(point.x), originY + static_cast<int>(point.y), CurrentTime);
    XFlush(display);
    RunLoop::runUntil([] { return false; }, 0.05);
}

} // namespace

bool RealInput::isAvailable()
{
    Display* display = xDisplay();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return display && XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
}

void RealInput::click(GtkWidget* window, CGPoint point, unsigned button)
{
    Display* display = xDisplay();
    moveTo(display, window, point);
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
    XFlush(display);
}

void RealInput::typeLine(const char* text)
{
    Display* display = xDisplay();
    const auto press = [display](KeySym symbol) {
        const KeyCode code = XKeysymToKeycode(display, symbol);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    };
    for (const char* character = text; *character; ++character)
        press(static_cast<KeySym>(*character));
    press(XK_Return);
    XFlush(display);
}

void RealInput::pressEscape()
{
    Display* display = xDisplay();
    const KeyCode code = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void RealInput::pressControlAnd(char letter)
{
    Display* display = xDisplay();
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode code = XKeysymToKeycode(display, static_cast<KeySym>(letter));
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    XFlush(display);
}

void RealInput::composeByCode(const char* hexDigits)
{
    Display* display = xDisplay();
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode u = XKeysymToKeycode(display, XK_u);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, u, True, CurrentTime);
    XTestFakeKeyEvent(display, u, False, CurrentTime);
    XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    for (const char* digit = hexDigits; *digit; ++digit) {
        const KeyCode code = XKeysymToKeycode(display, static_cast<KeySym>(*digit));
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    XFlush(display);
}

void RealInput::finishComposition()
{
    Display* display = xDisplay();
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    XTestFakeKeyEvent(display, space, True, CurrentTime);
    XTestFakeKeyEvent(display, space, False, CurrentTime);
    XFlush(display);
}

void RealInput::drag(GtkWidget* window, CGPoint from, CGPoint to)
{
    Display* display = xDisplay();
    moveTo(display, window, from);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    constexpr int steps = 10;
    for (int step = 1; step <= steps; ++step)
        moveTo(display, window, {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}
