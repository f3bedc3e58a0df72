#pragma once

#include <string>

// The address of the user's session bus, as GLib finds it: the environment's address, else the
// runtime folder's socket; empty when there is neither. Asking this first keeps desktop services
// from starting a bus of their own (GLib launches one through X11 where a display is set but no
// bus runs).
std::string sessionBusAddress();
