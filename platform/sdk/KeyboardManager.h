#pragma once

#include <memory>

// The app-wide keyboard-avoidance manager: when enabled, the screen moves a text field that the
// keyboard would cover; its automatic toolbar adds previous/next/done buttons above the keyboard.
// Both are switches the app sets; a desktop keyboard covers nothing, so they change no behaviour
// here. Main thread only.
class KeyboardManager {
public:
    bool enable = false;
    bool enableAutoToolbar = true;

    static KeyboardManager& shared();
    // Installs the instance shared() returns (tests start from a fresh one); nullptr goes back to
    // the default.
    static void setShared(std::shared_ptr<KeyboardManager> manager);
};
