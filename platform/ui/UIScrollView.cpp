#include "platform/ui/UIScrollView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIScrollViewPanGestureRecognizer.h"

#include <algorithm>

std::shared_ptr<UIScrollView> UIScrollView::create(const CGRect& frame) { return UIView::make<UIScrollView>(frame); }

UIScrollView::UIScrollView(const CGRect& frame)
    : UIView(frame), pan_(std::make_shared<UIScrollViewPanGestureRecognizer>(*this))
{
    setClipsToBounds(true);
}

UIScrollView::~UIScrollView() { pan_->detachScrollView(); }

void UIScrollView::attachPanIfNeeded() const
{
    // Recognisers point back at their view weakly, which needs a finished shared object; so the
    // pan is attached once the view is in use rather than in the constructor.
    if (pan_->view())
        return;
    if (auto self = std::const_pointer_cast<UIView>(std::static_pointer_cast<const UIView>(weak_from_this().lock())))
        self->addGestureRecognizer(pan_);
}

void UIScrollView::didMoveToSuperview() { attachPanIfNeeded(); }

UIPanGestureRecognizer& UIScrollView::panGestureRecognizer() const
{
    attachPanIfNeeded();
    return *pan_;
}

// --- Content ---

void UIScrollView::setContentSize(CGSize size)
{
    if (size == contentSize_)
        return;
    contentSize_ = size;
    layoutRefreshControls();
    if (!dragging_ && !decelerating_) {
        const CGPoint offset = contentOffset();
        const CGPoint clamped = clampedContentOffset(offset);
        // Only an offset beyond the end is pulled back; one above the start (a refreshing header
        // in view) stays.
        if (clamped.y < offset.y || clamped.x < offset.x)
            applyContentOffset({std::min(offset.x, clamped.x), std::min(offset.y, clamped.y)});
    }
}

void UIScrollView::setContentOffset(CGPoint offset)
{
    ++motionGeneration_;
    decelerating_ = false;
    applyContentOffset(offset);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated)
{
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    settleLater(offset, &UIScrollViewDelegate::scrollViewDidEndScrollingAnimation, false);
}

void UIScrollView::setContentInset(const UIEdgeInsets& insets)
{
    contentInset_ = insets;
    layoutRefreshControls();
}

UIEdgeInsets UIScrollView::adjustedContentInset() const
{
    UIEdgeInsets insets = contentInset_;
    if (refreshHeader_)
        insets.top += refreshHeader_->insetContribution();
    if (refreshFooter_)
        insets.bottom += refreshFooter_->insetContribution();
    return insets;
}

CGPoint UIScrollView::minimumContentOffset() const
{
    const UIEdgeInsets insets = adjustedContentInset();
    return {-insets.left, -insets.top};
}

CGPoint UIScrollView::maximumContentOffset() const
{
    const UIEdgeInsets insets = adjustedContentInset();
    const CGPoint minimum = minimumContentOffset();
    const CGSize size = bounds().size;
    return {std::max(minimum.x, contentSize_.width + insets.right - size.width),
            std::max(minimum.y, contentSize_.height + insets.bottom - size.height)};
}

CGPoint UIScrollView::clampedContentOffset(CGPoint offset) const
{
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    return {std::clamp(offset.x, minimum.x, maximum.x), std::clamp(offset.y, minimum.y, maximum.y)};
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated)
{
    const CGRect visible = bounds();
    CGPoint offset = visible.origin;
    if (rect.maxX() > visible.maxX())
        offset.x = rect.maxX() - visible.width();
    if (rect.minX() < offset.x)
        offset.x = rect.minX();
    if (rect.maxY() > visible.maxY())
        offset.y = rect.maxY() - visible.height();
    if (rect.minY() < offset.y)
        offset.y = rect.minY();
    setContentOffset(clampedContentOffset(offset), animated);
}

void UIScrollView::applyContentOffset(CGPoint offset)
{
    if (offset == contentOffset())
        return;
    setBounds({offset, bounds().size});
    contentOffsetDidChange();
    layoutRefreshControls();
    notifyRefreshControlsOfScroll();
    if (auto currentDelegate = delegate())
        currentDelegate->scrollViewDidScroll(*this);
}

void UIScrollView::settleLater(CGPoint target, void (UIScrollViewDelegate::*finish)(UIScrollView&), bool decelerating)
{
    const unsigned generation = ++motionGeneration_;
    decelerating_ = decelerating;
    std::weak_ptr<UIResponder> weakSelf = weak_from_this();
    DispatchQueue::main().async([weakSelf, generation, target, finish] {
        auto self = std::static_pointer_cast<UIScrollView>(weakSelf.lock());
        if (!self || self->motionGeneration_ != generation)
            return;
        self->applyContentOffset(target);
        self->decelerating_ = false;
        if (auto currentDelegate = self->delegate())
            (currentDelegate.get()->*finish)(*self);
    });
}

// --- Behaviour ---

void UIScrollView::setScrollEnabled(bool enabled)
{
    scrollEnabled_ = enabled;
    pan_->setEnabled(enabled);
}

bool UIScrollView::canScrollHorizontally() const
{
    return scrollEnabled_ && (alwaysBounceHorizontal_ || maximumContentOffset().x > minimumContentOffset().x);
}

bool UIScrollView::canScrollVertically() const
{
    return scrollEnabled_ && (alwaysBounceVertical_ || maximumContentOffset().y > minimumContentOffset().y);
}

// --- Zoom ---

std::shared_ptr<UIView> UIScrollView::zoomingView()
{
    auto currentDelegate = delegate();
    return currentDelegate ? currentDelegate->viewForZoomingInScrollView(*this) : nullptr;
}

void UIScrollView::setZoomScale(CGFloat scale, bool)
{
    auto view = zoomingView();
    scale = std::clamp(scale, minimumZoomScale_, std::max(minimumZoomScale_, maximumZoomScale_));
    if (!view || scale <= 0 || scale == zoomScale_)
        return;
    if (zoomScale_ == 1 || unzoomedSize_ == CGSizeZero)
        unzoomedSize_ = {view->frame().width() / zoomScale_, view->frame().height() / zoomScale_};
    zoomScale_ = scale;
    const CGSize zoomed{unzoomedSize_.width * scale, unzoomedSize_.height * scale};
    view->setFrame({view->frame().origin, zoomed});
    setContentSize(zoomed);
    if (auto currentDelegate = delegate())
        currentDelegate->scrollViewDidZoom(*this);
}

void UIScrollView::zoomByPinch(CGFloat factor, CGPoint anchor)
{
    auto view = zoomingView();
    if (!view || factor <= 0)
        return;
    const CGFloat before = zoomScale_;
    zooming_ = true;
    setZoomScale(zoomScale_ * factor);
    zooming_ = false;
    if (zoomScale_ == before)
        return;
    // Keep the content point under the anchor where it was.
    const CGFloat ratio = zoomScale_ / before;
    const CGPoint offset = contentOffset();
    const CGPoint inView = anchor - offset;
    setContentOffset(clampedContentOffset({anchor.x * ratio - inView.x, anchor.y * ratio - inView.y}));
    if (auto currentDelegate = delegate())
        currentDelegate->scrollViewDidEndZooming(*this, view.get(), zoomScale_);
}

// --- Refresh controls ---

void UIScrollView::setRefreshHeader(const std::shared_ptr<RefreshHeader>& header)
{
    if (refreshHeader_)
        refreshHeader_->removeFromSuperview();
    refreshHeader_ = header;
    if (header) {
        header->attachToScrollView(std::static_pointer_cast<UIScrollView>(weak_from_this().lock()));
        insertSubview(header, 0);
        alwaysBounceVertical_ = true;
    }
    layoutRefreshControls();
}

void UIScrollView::setRefreshFooter(const std::shared_ptr<RefreshFooter>& footer)
{
    if (refreshFooter_)
        refreshFooter_->removeFromSuperview();
    refreshFooter_ = footer;
    if (footer) {
        footer->attachToScrollView(std::static_pointer_cast<UIScrollView>(weak_from_this().lock()));
        insertSubview(footer, 0);
        alwaysBounceVertical_ = true;
    }
    layoutRefreshControls();
}

void UIScrollView::refreshControlInsetsDidChange()
{
    if (dragging_)
        return;
    const CGPoint offset = contentOffset();
    const CGPoint clamped = clampedContentOffset(offset);
    if (clamped != offset)
        setContentOffset(clamped);
}

void UIScrollView::layoutRefreshControls()
{
    if (refreshHeader_)
        refreshHeader_->placeInScrollView(*this);
    if (refreshFooter_)
        refreshFooter_->placeInScrollView(*this);
}

void UIScrollView::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    layoutRefreshControls();
}

void UIScrollView::layoutSubviews() { layoutRefreshControls(); }
