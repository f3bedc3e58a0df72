#pragma once

#include <xcb/xcb.h>

// The display held open for as long as a benchmark runs, as a desktop session holds it while
// programs start and stop. Without a connection of its own, the X server resets whenever its last
// client leaves between two runs, and a reset wipes what earlier programs left on the root window:
// the toolkit's GL visuals, which a program finds there and then need not compute at start. Whether
// a run paid for the GL set-up at start or later would then depend on whether the last run's
// helper processes were still connected; and a program that connects during a reset fails to open
// the display at all. A bare connection, so this process stays small: a program it starts counts
// this process's peak memory as its own until it replaces its image.
class DesktopDisplay {
public:
    DesktopDisplay()
        : connection_(xcb_connect(nullptr, nullptr))
    {
    }
    ~DesktopDisplay() { xcb_disconnect(connection_); }
    DesktopDisplay(const DesktopDisplay&) = delete;
    DesktopDisplay& operator=(const DesktopDisplay&) = delete;

    bool isOpen() const { return xcb_connection_has_error(connection_) == 0; }

private:
    xcb_connection_t* connection_;
};
