#pragma once

#include <functional>

class UIWindow;

// Closes a pop-up window the way the app's pop-ups close: hidden for good, then the opener's
// callBack, once (a window already hidden does nothing). The window outlives the call even when
// the opener drops it in callBack.
void hideThenCall(UIWindow& window, const std::function<void()>& callBack);
