#pragma once

#include <functional>
#include <memory>

// Keeps the app's pasteboard and the desktop's clipboard one: what the app copies (a selection,
// an order number, a card code) goes on the desktop's clipboard, and a paste in the app first
// takes what the desktop's clipboard holds, which another program may have put there.
class DesktopClipboard {
public:
    DesktopClipboard();
    ~DesktopClipboard();
    DesktopClipboard(const DesktopClipboard&) = delete;
    DesktopClipboard& operator=(const DesktopClipboard&) = delete;

    // Reads the desktop's clipboard into the pasteboard (when it holds text), then calls `then`
    // from the main loop; never after this clipboard is gone.
    void readThen(std::function<void()> then);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};
