#pragma once

#include "platform/ui/IndexPath.h"

#include <functional>
#include <optional>

// How tables and collections turn a touch into a selection: the row or item under the finger is
// highlighted while it stays there, and chosen when the finger lifts on it. A drag that scrolls
// cancels the touch, and with it the highlight.
class ListTouchSelection {
public:
    struct Hooks {
        std::function<bool(const IndexPath&)> mayHighlight;
        std::function<void(const IndexPath&, bool highlighted)> setHighlighted;
        std::function<void(const IndexPath&)> select;
    };

    explicit ListTouchSelection(Hooks hooks) : hooks_(std::move(hooks)) {}

    void began(const std::optional<IndexPath>& path)
    {
        cancel();
        if (!path || !hooks_.mayHighlight(*path))
            return;
        pressed_ = path;
        hooks_.setHighlighted(*path, true);
    }
    void moved(const std::optional<IndexPath>& path)
    {
        if (pressed_)
            hooks_.setHighlighted(*pressed_, path == pressed_);
    }
    void ended(const std::optional<IndexPath>& path)
    {
        const auto pressed = pressed_;
        cancel();
        if (pressed && path == pressed)
            hooks_.select(*pressed);
    }
    void cancel()
    {
        if (pressed_)
            hooks_.setHighlighted(*pressed_, false);
        pressed_.reset();
    }
    // The pressed row left the screen: forget it without touching its recycled view.
    void forget(const IndexPath& path)
    {
        if (pressed_ == path)
            pressed_.reset();
    }

private:
    Hooks hooks_;
    std::optional<IndexPath> pressed_;
};
