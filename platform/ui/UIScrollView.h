#pragma once

#include "platform/ui/UIScrollViewDelegate.h"
#include "platform/ui/UIView.h"

#include <memory>

class RefreshFooter;
class RefreshHeader;
class UIPanGestureRecognizer;
class UIScrollViewPanGestureRecognizer;

enum class UIScrollViewContentInsetAdjustmentBehavior { Automatic, ScrollableAxes, Never, Always };
enum class UIScrollViewIndicatorStyle { Default, Black, White };

// A view whose bounds origin (the content offset) moves over a larger content area. Scrolling comes
// from a drag (its own pan recogniser), the mouse wheel of the host (scrollByWheel), or code.
//
// Motion that the platform animates is not stepped frame by frame here: after a drag the content
// comes to rest on the next main-queue turn (deceleration, paging, bouncing back), and an animated
// setContentOffset also completes on the next main-queue turn. The delegate sees the platform's
// callbacks in the platform's order; nothing is reported synchronously that the platform reports
// later. A new drag or a new programmatic scroll replaces motion that has not completed yet.
//
// Insets are kept as set; contentInsetAdjustmentBehavior is recorded only (no bars overlap the
// content here). A refresh header or footer adds its own inset while it shows its refreshing state.
class UIScrollView : public UIView {
public:
    static std::shared_ptr<UIScrollView> create(const CGRect& frame = CGRectZero);
    explicit UIScrollView(const CGRect& frame = CGRectZero);
    ~UIScrollView() override;

    std::shared_ptr<UIScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIScrollViewDelegate>& delegate) { delegate_ = delegate; }

    // --- Content ---
    CGSize contentSize() const { return contentSize_; }
    // Virtual so a subclass can publish its content size. Shrinking the content while nothing moves
    // it pulls an offset that is now out of range back into range.
    virtual void setContentSize(CGSize size);
    CGPoint contentOffset() const { return bounds().origin; }
    void setContentOffset(CGPoint offset);
    void setContentOffset(CGPoint offset, bool animated);
    UIEdgeInsets contentInset() const { return contentInset_; }
    void setContentInset(const UIEdgeInsets& insets);
    // The inset in effect: contentInset plus what a refreshing header or footer adds.
    UIEdgeInsets adjustedContentInset() const;
    UIScrollViewContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior() const { return insetBehavior_; }
    void setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior behavior) { insetBehavior_ = behavior; }
    // The offsets the content can rest at: from -inset to content + inset - bounds (never below the minimum).
    CGPoint minimumContentOffset() const;
    CGPoint maximumContentOffset() const;
    // Pulls an offset into the resting range.
    CGPoint clampedContentOffset(CGPoint offset) const;
    // Scrolls just enough to show the rectangle (content coordinates).
    void scrollRectToVisible(const CGRect& rect, bool animated);

    // --- Behaviour ---
    bool isScrollEnabled() const { return scrollEnabled_; }
    void setScrollEnabled(bool enabled);
    bool isPagingEnabled() const { return pagingEnabled_; }
    void setPagingEnabled(bool enabled) { pagingEnabled_ = enabled; }
    bool bounces() const { return bounces_; }
    void setBounces(bool bounces) { bounces_ = bounces; }
    bool alwaysBounceVertical() const { return alwaysBounceVertical_; }
    void setAlwaysBounceVertical(bool bounce) { alwaysBounceVertical_ = bounce; }
    bool alwaysBounceHorizontal() const { return alwaysBounceHorizontal_; }
    void setAlwaysBounceHorizontal(bool bounce) { alwaysBounceHorizontal_ = bounce; }
    bool showsVerticalScrollIndicator() const { return showsVerticalIndicator_; }
    void setShowsVerticalScrollIndicator(bool shows) { showsVerticalIndicator_ = shows; }
    bool showsHorizontalScrollIndicator() const { return showsHorizontalIndicator_; }
    void setShowsHorizontalScrollIndicator(bool shows) { showsHorizontalIndicator_ = shows; }
    UIScrollViewIndicatorStyle indicatorStyle() const { return indicatorStyle_; }
    void setIndicatorStyle(UIScrollViewIndicatorStyle style) { indicatorStyle_ = style; }
    bool scrollsToTop() const { return scrollsToTop_; }
    void setScrollsToTop(bool scrolls) { scrollsToTop_ = scrolls; }
    // Whether the content can move along an axis: it is larger than the view, or always bounces.
    bool canScrollHorizontally() const;
    bool canScrollVertically() const;

    bool isTracking() const { return tracking_; }
    bool isDragging() const { return dragging_; }
    bool isDecelerating() const { return decelerating_; }
    UIPanGestureRecognizer& panGestureRecognizer() const;

    // --- Zoom ---
    // The delegate's view for zooming is resized to its unzoomed size times the scale, and the
    // content size follows it.
    CGFloat minimumZoomScale() const { return minimumZoomScale_; }
    void setMinimumZoomScale(CGFloat scale) { minimumZoomScale_ = scale; }
    CGFloat maximumZoomScale() const { return maximumZoomScale_; }
    void setMaximumZoomScale(CGFloat scale) { maximumZoomScale_ = scale; }
    CGFloat zoomScale() const { return zoomScale_; }
    void setZoomScale(CGFloat scale, bool animated = false);
    bool isZooming() const { return zooming_; }
    // A pinch from the host: scales by factor around a point of the view's bounds.
    void zoomByPinch(CGFloat factor, CGPoint anchor);

    // --- Input from the host ---
    // A mouse-wheel or touchpad scroll by a distance (positive y moves the content up), reported
    // to the delegate as a short drag. A paging view turns a step into one page. Steps pushing
    // against an edge add up to a pull of the refresh header or footer. False when the view
    // cannot scroll that way.
    bool scrollByWheel(CGPoint delta);
    // The nearest scroll view at or above a view that can take a wheel scroll along the delta.
    static std::shared_ptr<UIScrollView> wheelTarget(const std::shared_ptr<UIView>& view, CGPoint delta);
    // The scroll view a pinch on `view` zooms: the nearest one, itself included, that has a view
    // to zoom and room to zoom it.
    static std::shared_ptr<UIScrollView> pinchTarget(const std::shared_ptr<UIView>& view);

    // --- Refresh controls ---
    // Installs (or with nullptr removes) the pull-to-refresh header / load-more footer. The view
    // then bounces vertically so that a pull works on short content.
    std::shared_ptr<RefreshHeader> refreshHeader() const { return refreshHeader_; }
    void setRefreshHeader(const std::shared_ptr<RefreshHeader>& header);
    std::shared_ptr<RefreshFooter> refreshFooter() const { return refreshFooter_; }
    void setRefreshFooter(const std::shared_ptr<RefreshFooter>& footer);
    // Used by the refresh controls when the inset they add changes: an offset left outside the
    // new resting range moves back into it (unless a finger holds the content).
    void refreshControlInsetsDidChange();

    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;

protected:
    // Called after every change of the content offset, before the delegate hears of it. Lists
    // re-tile here.
    virtual void contentOffsetDidChange() { setNeedsLayout(); }
    // Where content let go with a velocity comes to rest, given where momentum and paging would
    // put it; collections ask their layout.
    virtual CGPoint targetContentOffsetAfterDrag(CGPoint proposed, CGPoint /*velocity*/) const { return proposed; }

private:
    friend class UIScrollViewPanGestureRecognizer;
    // Moves the bounds origin; tells the subclass, the refresh controls and the delegate when it moved.
    void applyContentOffset(CGPoint offset);
    // Drag handling (UIScrollViewDragging.cpp).
    void handlePan(UIPanGestureRecognizer& pan);
    void beginDrag();
    void continueDrag(CGPoint translation);
    // Content velocity in points per second (positive: the offset grows).
    void endDrag(CGPoint velocity);
    CGPoint restingOffsetAfterDrag(CGPoint velocity) const;
    CGPoint pagedOffset(CGPoint offset, CGPoint velocity) const;
    CGFloat pagedAxisOffset(CGFloat offset, CGFloat start, CGFloat velocity, CGFloat pageLength, CGFloat minimum,
                            CGFloat maximum) const;
    // Moves to the offset on the next main-queue turn, then reports the end through `finish`.
    void settleLater(CGPoint target, void (UIScrollViewDelegate::*finish)(UIScrollView&), bool decelerating);
    // How far the finger has pulled beyond the top (positive) or the bottom edge.
    CGFloat topPull() const;
    CGFloat bottomPull() const;
    void layoutRefreshControls();
    void notifyRefreshControlsOfScroll();
    CGFloat rubberBanded(CGFloat value, CGFloat minimum, CGFloat maximum, bool elastic) const;
    std::shared_ptr<UIView> zoomingView();
    void attachPanIfNeeded() const;

    std::weak_ptr<UIScrollViewDelegate> delegate_;
    CGSize contentSize_;
    UIEdgeInsets contentInset_;
    UIScrollViewContentInsetAdjustmentBehavior insetBehavior_ = UIScrollViewContentInsetAdjustmentBehavior::Automatic;
    bool scrollEnabled_ = true;
    bool pagingEnabled_ = false;
    bool bounces_ = true;
    bool alwaysBounceVertical_ = false;
    bool alwaysBounceHorizontal_ = false;
    bool showsVerticalIndicator_ = true;
    bool showsHorizontalIndicator_ = true;
    UIScrollViewIndicatorStyle indicatorStyle_ = UIScrollViewIndicatorStyle::Default;
    bool scrollsToTop_ = true;
    bool tracking_ = false;
    bool dragging_ = false;
    bool decelerating_ = false;
    // Where a drag started and where the finger would have put the content without edges.
    CGPoint dragStartOffset_;
    CGPoint unclampedDragOffset_;
    // Wheel movement pushed against an edge (negative: the top), counted as a pull.
    CGFloat wheelPull_ = 0;
    bool wheelScrolling_ = false;
    // Each new motion gets a number; a deferred completion of an older one does nothing.
    unsigned motionGeneration_ = 0;
    CGFloat minimumZoomScale_ = 1;
    CGFloat maximumZoomScale_ = 1;
    CGFloat zoomScale_ = 1;
    bool zooming_ = false;
    CGSize unzoomedSize_;
    std::shared_ptr<UIScrollViewPanGestureRecognizer> pan_;
    std::shared_ptr<RefreshHeader> refreshHeader_;
    std::shared_ptr<RefreshFooter> refreshFooter_;
};
