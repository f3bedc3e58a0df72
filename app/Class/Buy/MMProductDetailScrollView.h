#pragma once

#include <memory>

#include "platform/ui/UIScrollView.h"

class MMProductDetailContentView;

// The goods detail's scroll view: it holds the content view from the interface file
// "MMProductDetailContentView" at the screen's width, whose carousel reports its taps to the content
// view, and scrolls vertically without bouncing or an indicator. Made in code only.
class MMProductDetailScrollView : public UIScrollView {
public:
    explicit MMProductDetailScrollView(const CGRect& frame = CGRectZero);

    std::shared_ptr<MMProductDetailContentView> contentView;

    void didCreate() override;
    virtual void setupContentView();
};
