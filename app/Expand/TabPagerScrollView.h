#pragma once

#include <memory>

#include "app/Expand/StatusMenuView.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIScrollViewDelegate.h"

// The horizontally paged area under a tab menu: one screen-wide page per tab, side by side on a
// content view, each as high as the screen below the navigation bar and the 45-point menu. A swipe
// that comes to rest emits its page on selectSignal (also when the page did not change; moving the
// pager from code emits nothing). Subclasses build the content view and their pages when made.
class TabPagerScrollView : public UIScrollView, public UIScrollViewDelegate {
public:
    explicit TabPagerScrollView(const CGRect& frame = CGRectZero);

    rx::PublishSubject<int> selectSignal;
    std::shared_ptr<UIView> contentView;

    // The height of one page: the screen less the navigation bar (88 points on screens with a home
    // indicator, else 64) and the menu.
    static CGFloat pageHeight(CGFloat menuHeight = StatusMenuView::height);

    // Paging on, bouncing off, no scroll indicator, the pager its own delegate.
    void didCreate() override;
    // Makes the content view, `pages` screens wide and `height` high.
    void makeContentView(int pages, CGFloat height = pageHeight());
    // Adds the pager to `root` from under its tab menu (none: 45 points down) to the bottom.
    void placeUnder(UIView& root, const std::shared_ptr<UIView>& menu);
    // Adds a view as the page at `index`, from `top` down to the content view's bottom.
    void addPage(const std::shared_ptr<UIView>& page, int index, CGFloat top = 0);

    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
};
