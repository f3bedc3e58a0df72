#include "platform/ui/UIScrollView.h"

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIPanGestureRecognizer.h"

#include <algorithm>
#include <cmath>

// Dragging, paging, the mouse wheel and the pulls of the refresh controls.

namespace {

// How far the content keeps going after the finger lets go: the release speed times this.
constexpr double momentumSeconds = 0.3;
// A slower release (points per second) leaves the content where the finger put it.
constexpr CGFloat minimumMomentumSpeed = 250;
// A release faster than this (points per second) turns the page in its direction.
constexpr CGFloat pageFlickSpeed = 200;
// Past an edge the content follows the finger at this fraction (when the view bounces).
constexpr CGFloat rubberBandFactor = 0.5;

CGFloat sign(CGFloat value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

} // namespace

void UIScrollView::handlePan(UIPanGestureRecognizer& pan)
{
    switch (pan.state()) {
    case UIGestureRecognizerState::Began:
        beginDrag();
        continueDrag(pan.translationInView(this));
        break;
    case UIGestureRecognizerState::Changed:
        continueDrag(pan.translationInView(this));
        break;
    case UIGestureRecognizerState::Ended: {
        const CGPoint finger = pan.velocityInView(this);
        endDrag({-finger.x, -finger.y});
        break;
    }
    case UIGestureRecognizerState::Cancelled:
    case UIGestureRecognizerState::Failed:
        if (dragging_)
            endDrag({});
        break;
    case UIGestureRecognizerState::Possible:
        break;
    }
}

void UIScrollView::beginDrag()
{
    // A new drag takes over from motion that has not completed.
    ++motionGeneration_;
    decelerating_ = false;
    tracking_ = true;
    dragging_ = true;
    dragStartOffset_ = unclampedDragOffset_ = contentOffset();
    if (auto currentDelegate = delegate())
        currentDelegate->scrollViewWillBeginDragging(*this);
}

CGFloat UIScrollView::rubberBanded(CGFloat value, CGFloat minimum, CGFloat maximum, bool elastic) const
{
    if (value < minimum)
        return elastic ? minimum - (minimum - value) * rubberBandFactor : minimum;
    if (value > maximum)
        return elastic ? maximum + (value - maximum) * rubberBandFactor : maximum;
    return value;
}

void UIScrollView::continueDrag(CGPoint translation)
{
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    CGPoint offset = contentOffset();
    if (canScrollHorizontally()) {
        unclampedDragOffset_.x = dragStartOffset_.x - translation.x;
        offset.x = rubberBanded(unclampedDragOffset_.x, minimum.x, maximum.x, bounces_);
    }
    if (canScrollVertically()) {
        unclampedDragOffset_.y = dragStartOffset_.y - translation.y;
        offset.y = rubberBanded(unclampedDragOffset_.y, minimum.y, maximum.y, bounces_);
    }
    applyContentOffset(offset);
}

CGFloat UIScrollView::topPull() const
{
    const CGFloat offset = dragging_ ? unclampedDragOffset_.y : contentOffset().y;
    return minimumContentOffset().y - offset;
}

CGFloat UIScrollView::bottomPull() const
{
    const CGFloat offset = dragging_ ? unclampedDragOffset_.y : contentOffset().y;
    return offset - maximumContentOffset().y;
}

void UIScrollView::notifyRefreshControlsOfScroll()
{
    const bool userDriven = dragging_ || decelerating_ || wheelScrolling_;
    // A control may begin refreshing and change the insets; keep both alive meanwhile.
    const auto header = refreshHeader_;
    const auto footer = refreshFooter_;
    if (header)
        header->scrollViewDidMove(*this, topPull(), userDriven);
    if (footer)
        footer->scrollViewDidMove(*this, bottomPull(), userDriven);
}

CGFloat UIScrollView::pagedAxisOffset(CGFloat offset, CGFloat start, CGFloat velocity, CGFloat pageLength,
                                      CGFloat minimum, CGFloat maximum) const
{
    if (pageLength <= 0)
        return std::clamp(offset, minimum, maximum);
    const CGFloat startPage = std::round(start / pageLength);
    CGFloat page = std::round(offset / pageLength);
    if (velocity > pageFlickSpeed)
        page = std::floor(offset / pageLength) + 1;
    else if (velocity < -pageFlickSpeed)
        page = std::ceil(offset / pageLength) - 1;
    // One page per swipe, as on the phone.
    page = std::clamp(page, startPage - 1, startPage + 1);
    return std::clamp(page * pageLength, minimum, maximum);
}

CGPoint UIScrollView::pagedOffset(CGPoint offset, CGPoint velocity) const
{
    const CGPoint minimum = minimumContentOffset();
    const CGPoint maximum = maximumContentOffset();
    const CGSize page = bounds().size;
    return {pagedAxisOffset(offset.x, dragStartOffset_.x, velocity.x, page.width, minimum.x, maximum.x),
            pagedAxisOffset(offset.y, dragStartOffset_.y, velocity.y, page.height, minimum.y, maximum.y)};
}

CGPoint UIScrollView::restingOffsetAfterDrag(CGPoint velocity) const
{
    const CGPoint offset = contentOffset();
    if (pagingEnabled_)
        return pagedOffset(offset, velocity);
    CGPoint projected = offset;
    if (canScrollHorizontally() && std::abs(velocity.x) >= minimumMomentumSpeed)
        projected.x += velocity.x * momentumSeconds;
    if (canScrollVertically() && std::abs(velocity.y) >= minimumMomentumSpeed)
        projected.y += velocity.y * momentumSeconds;
    return clampedContentOffset(projected);
}

void UIScrollView::endDrag(CGPoint velocity)
{
    tracking_ = false;
    const auto header = refreshHeader_;
    const auto footer = refreshFooter_;
    if (header)
        header->scrollViewDidEndPull(*this, topPull());
    if (footer)
        footer->scrollViewDidEndPull(*this, bottomPull());
    CGPoint target = clampedContentOffset(targetContentOffsetAfterDrag(restingOffsetAfterDrag(velocity), velocity));
    auto currentDelegate = delegate();
    if (currentDelegate) {
        // The platform reports this velocity in points per millisecond.
        currentDelegate->scrollViewWillEndDragging(*this, {velocity.x / 1000, velocity.y / 1000}, target);
        target = clampedContentOffset(target);
    }
    dragging_ = false;
    const bool willDecelerate = target != contentOffset();
    if (currentDelegate)
        currentDelegate->scrollViewDidEndDragging(*this, willDecelerate);
    if (!willDecelerate)
        return;
    if (currentDelegate)
        currentDelegate->scrollViewWillBeginDecelerating(*this);
    settleLater(target, &UIScrollViewDelegate::scrollViewDidEndDecelerating, true);
}

bool UIScrollView::scrollByWheel(CGPoint delta)
{
    const bool horizontal = std::abs(delta.x) > std::abs(delta.y);
    if (horizontal ? !canScrollHorizontally() : !canScrollVertically())
        return false;
    delta = horizontal ? CGPoint{delta.x, 0} : CGPoint{0, delta.y};
    wheelScrolling_ = true;
    beginDrag();
    const CGPoint start = contentOffset();
    const CGPoint wanted = start + delta;
    const CGPoint clamped = clampedContentOffset(wanted);
    // Pushing against an edge adds up; moving the content starts counting afresh.
    const CGFloat pushed = horizontal ? 0 : wanted.y - clamped.y;
    if (pushed != 0 && sign(pushed) == sign(wheelPull_))
        wheelPull_ += pushed;
    else
        wheelPull_ = pushed;
    unclampedDragOffset_ = {clamped.x, clamped.y + wheelPull_};
    if (!pagingEnabled_)
        applyContentOffset(clamped);
    // A paging view turns one page in the step's direction.
    const CGFloat flick = 2 * pageFlickSpeed;
    endDrag(pagingEnabled_ ? CGPoint{sign(delta.x) * flick, sign(delta.y) * flick} : CGPoint{});
    if (refreshHeader_ && refreshHeader_->isRefreshing())
        wheelPull_ = std::max<CGFloat>(wheelPull_, 0);
    if (refreshFooter_ && refreshFooter_->isRefreshing())
        wheelPull_ = std::min<CGFloat>(wheelPull_, 0);
    wheelScrolling_ = false;
    return true;
}

std::shared_ptr<UIScrollView> UIScrollView::wheelTarget(const std::shared_ptr<UIView>& view, CGPoint delta)
{
    const bool horizontal = std::abs(delta.x) > std::abs(delta.y);
    for (auto candidate = view; candidate; candidate = candidate->superview()) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(candidate);
        if (scroll && (horizontal ? scroll->canScrollHorizontally() : scroll->canScrollVertically()))
            return scroll;
    }
    return nullptr;
}

std::shared_ptr<UIScrollView> UIScrollView::pinchTarget(const std::shared_ptr<UIView>& view)
{
    for (auto candidate = view; candidate; candidate = candidate->superview()) {
        auto scroll = std::dynamic_pointer_cast<UIScrollView>(candidate);
        if (scroll && scroll->maximumZoomScale_ > scroll->minimumZoomScale_ && scroll->zoomingView())
            return scroll;
    }
    return nullptr;
}
