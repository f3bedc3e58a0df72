#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class NSLayoutConstraint;
class UIScrollView;

// The content of a vertical scroll view whose height comes from its own constraints: embed() pins
// it to the scroll view's top and left at a fixed width, and after every layout that changes its
// size the scroll view's content size follows it, so the content scrolls once it is taller than
// the screen.
class ScrollContentView : public UIView {
public:
    using UIView::UIView;

    // Adds the view to the scroll view at the given width; returns the width's constraint.
    static std::shared_ptr<NSLayoutConstraint> embed(UIScrollView& scrollView,
        const std::shared_ptr<ScrollContentView>& content, CGFloat width);

    void layoutSubviews() override;
};
