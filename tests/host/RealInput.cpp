#include "tests/host/RealInput.h"

#include "platform/dispatch/RunLoop.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <initializer_list>
#include <vector>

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

void RealInput::doubleClick(GtkWidget* window, CGPoint point)
{
    Display* display = xDisplay();
    moveTo(display, window, point);
    for (int click = 0; click < 2; ++click) {
        XTestFakeButtonEvent(display, 1, True, CurrentTime);
        XTestFakeButtonEvent(display, 1, False, CurrentTime);
    }
    XFlush(display);
}

namespace {

// Presses and releases each key in turn while the modifiers are held, then lets them go.
void pressKeys(std::initializer_list<KeySym> modifiers, const std::vector<KeySym>& keys)
{
    Display* display = xDisplay();
    for (KeySym modifier : modifiers)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), True, CurrentTime);
    for (KeySym key : keys) {
        const KeyCode code = XKeysymToKeycode(display, key);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
    }
    for (KeySym modifier : modifiers)
        XTestFakeKeyEvent(display, XKeysymToKeycode(display, modifier), False, CurrentTime);
    XFlush(display);
}

// Letters and digits are their own key symbols.
std::vector<KeySym> keysOf(const char* text)
{
    std::vector<KeySym> keys;
    for (const char* character = text; *character; ++character)
        keys.push_back(static_cast<KeySym>(*character));
    return keys;
}

} // namespace

void RealInput::typeLine(const char* text)
{
    auto keys = keysOf(text);
    keys.push_back(XK_Return);
    pressKeys({}, keys);
}

void RealInput::pressEscape()
{
    pressKeys({}, {XK_Escape});
}

void RealInput::pressControlAnd(char letter)
{
    pressKeys({XK_Control_L}, {static_cast<KeySym>(letter)});
}

void RealInput::composeByCode(const char* hexDigits)
{
    pressKeys({XK_Control_L, XK_Shift_L}, {XK_u});
    pressKeys({}, keysOf(hexDigits));
}

void RealInput::finishComposition()
{
    pressKeys({}, {XK_space});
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
