#pragma once

#include "platform/ui/Geometry.h"

typedef struct _GtkWidget GtkWidget;

// Real input, as the X server delivers a mouse's and a keyboard's to a window (kept apart from the tests: X's
// headers define names the test framework uses).
class RealInput {
public:
    // False when the display is not an X display with the test extension.
    static bool isAvailable();
    // Moves the pointer to a point of the window, then presses and releases a button (4 and 5 are
    // the wheel's notches).
    static void click(GtkWidget* window, CGPoint point, unsigned button);
    // Two clicks of the first button at a point, as quick as a double click.
    static void doubleClick(GtkWidget* window, CGPoint point);
    // Presses the first button at one point, moves to the other in small steps and releases.
    static void drag(GtkWidget* window, CGPoint from, CGPoint to);
    // Presses and releases the keys of a text of lower-case letters and digits, then Return.
    static void typeLine(const char* text);
    static void pressEscape();
    // A lower-case letter's key with Control held.
    static void pressControlAnd(char letter);
    // Starts the input method's composition of a character by its code (Control+Shift+U, then the
    // hexadecimal digits); `finish` then commits it with the space bar.
    static void composeByCode(const char* hexDigits);
    static void finishComposition();
};
