#pragma once

#include "platform/ui/UIScrollView.h"

// The vertical scroll view under the video-membership order form; it does not bounce. Made in
// code only.
class MMVideoFillScrollView : public UIScrollView {
public:
    explicit MMVideoFillScrollView(const CGRect& frame = CGRectZero);

    void didCreate() override;
};
