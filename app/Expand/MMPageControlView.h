#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/UIView.h"

class MMPageControlContentView;
class MMPageControlStackTitleButton;
class MMPageControlStackTitleView;
class MMPageControlViewDelegate;

enum class MMPageControlViewTitleStyle { scroll, noscroll };

// A container of pages: a 44-point title bar with one title per page above a paging area that shows
// one page view at a time. The delegate (held weakly) gives the pages, their titles and views; the
// container keeps the selected title and the visible page in step whether the user taps a title,
// swipes the pages, or the owner calls selectIndex.
//
// Built in this order: create (or createInstalled), setupTitleView, setupContentView,
// bindCallbacks, add to the screen, then set the delegate. The first layout pass sizes the pages
// to the paging area (once), builds the titles and shows page defaultIndex.
class MMPageControlView : public UIView {
public:
    static constexpr CGFloat titleBarHeight = 44;

    // A container with its title bar, paging area and callbacks, not yet in a view.
    static std::shared_ptr<MMPageControlView> create();
    // The way every screen builds it: created, pinned to all edges of `host`, and given `delegate`.
    static std::shared_ptr<MMPageControlView> createInstalled(
        UIView& host, const std::shared_ptr<MMPageControlViewDelegate>& delegate);

    explicit MMPageControlView(const CGRect& frame = CGRectZero);

    std::shared_ptr<MMPageControlViewDelegate> delegate() const { return delegate_.lock(); }
    // Passed on to the title bar and the paging area, for those that exist now.
    void setDelegate(const std::shared_ptr<MMPageControlViewDelegate>& delegate);
    // The page the first layout pass shows.
    int defaultIndex = 0;
    bool isScrollEnabled() const { return isScrollEnabled_; }
    // Whether the pages can be swiped (the paging area itself starts swipeable).
    void setScrollEnabled(bool enabled);
    // Called once with the title bar right after it is built, for the owner's styling.
    std::function<void(MMPageControlStackTitleView&)> titleViewLayoutCallBack;
    // Called with each title button and its index before it joins the title bar.
    std::function<void(MMPageControlStackTitleButton&, int index)> titleButtonLayoutCallBack;
    std::shared_ptr<MMPageControlStackTitleView> titleView;
    std::shared_ptr<MMPageControlContentView> contentView;
    std::optional<MMPageControlViewTitleStyle> style;
    // True from the first layout pass on.
    bool isLayout = false;

    // Rebuilds the titles (keeping the selection) and reloads the pages.
    void reloadData();
    // Selects the title and scrolls to the page, animated. Before the first layout pass it only
    // becomes the page to show then; without a delegate it is ignored.
    void selectIndex(int index);
    void bindCallbacks();
    // The paging area, below the title bar (which must exist).
    void setupContentView();
    void setupTitleView();

    void layoutSubviews() override;

private:
    std::weak_ptr<MMPageControlViewDelegate> delegate_;
    bool isScrollEnabled_ = false;
};
