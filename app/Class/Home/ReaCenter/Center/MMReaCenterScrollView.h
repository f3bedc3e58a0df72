#pragma once

#include "app/Expand/TabPagerScrollView.h"

// A paged container for the recharge centre's three pages: its content view is three screens wide
// and as high as the screen below the navigation bar and a 44-point menu; a swipe that comes to
// rest emits its page on selectSignal. Made in code only, with UIView::make<MMReaCenterScrollView>().
// The centre itself uses its page control's paged content.
class MMReaCenterScrollView : public TabPagerScrollView {
public:
    static constexpr int pageCount = 3;

    explicit MMReaCenterScrollView(const CGRect& frame = CGRectZero);

    void didCreate() override;
};
