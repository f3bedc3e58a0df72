#pragma once

#include <memory>

class UINavigationController;

// The back action of the desktop (Escape, the mouse's back button, a touchpad swipe): it pops the
// navigation controller the user sees, but only where the back swipe would: the stack has more
// than one controller and its interactive pop gesture is enabled and allowed to begin. While an
// overlay window is in front of the screens (a menu, a picker), it does nothing.
class BackNavigation {
public:
    // The navigation controller in front: through the key window's presented controllers and a
    // tab bar's selection.
    static std::shared_ptr<UINavigationController> visibleNavigationController();
    // True when it went back.
    static bool goBack();
};
