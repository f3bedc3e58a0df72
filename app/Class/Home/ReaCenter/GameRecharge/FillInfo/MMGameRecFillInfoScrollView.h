#pragma once

#include <memory>

#include "platform/ui/UIScrollView.h"

class MMGameRecFillInfoContectView;

// The vertical scroll view that carries the game-card order form, screen-wide. Made in code only.
class MMGameRecFillInfoScrollView : public UIScrollView {
public:
    explicit MMGameRecFillInfoScrollView(const CGRect& frame = CGRectZero);

    // The form; none when its interface file gives no form.
    std::shared_ptr<MMGameRecFillInfoContectView> contentView;

    virtual void loadContentView();

    void didCreate() override;
};
