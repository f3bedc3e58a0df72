#pragma once

#include "platform/ui/Geometry.h"

#include <cstddef>
#include <memory>

class UIView;

// The view behind a table's rows or a collection's items. It stays the list's back-most subview
// (refresh controls and the like are sent to the back when installed) and fills the visible area.
class ListBackgroundView {
public:
    const std::shared_ptr<UIView>& view() const { return view_; }
    // Takes the old view out of the list and puts the new one at its back.
    void set(UIView& list, const std::shared_ptr<UIView>& view);
    // Frames the view to the visible area and moves it back behind anything put there since.
    void layout(UIView& list, const CGRect& visible) const;
    // The subview index at which content goes so that it stays in front of the background.
    std::size_t contentIndex() const { return view_ ? 1 : 0; }

private:
    std::shared_ptr<UIView> view_;
};
