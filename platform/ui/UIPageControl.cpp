#include "platform/ui/UIPageControl.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/UITouch.h"

#include <algorithm>

std::shared_ptr<UIPageControl> UIPageControl::create(const CGRect& frame)
{
    return std::make_shared<UIPageControl>(frame);
}

UIPageControl::UIPageControl(const CGRect& frame) : UIControl(frame) { setOpaque(false); }

void UIPageControl::setNumberOfPages(int pages)
{
    numberOfPages_ = std::max(0, pages);
    currentPage_ = std::clamp(currentPage_, 0, std::max(0, numberOfPages_ - 1));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIPageControl::setCurrentPage(int page)
{
    currentPage_ = std::clamp(page, 0, std::max(0, numberOfPages_ - 1));
    setNeedsDisplay();
}

void UIPageControl::setHidesForSinglePage(bool hides)
{
    hidesForSinglePage_ = hides;
    setNeedsDisplay();
}

void UIPageControl::setPageIndicatorTintColor(const UIColor& color)
{
    pageIndicatorTintColor_ = color;
    setNeedsDisplay();
}

void UIPageControl::setCurrentPageIndicatorTintColor(const UIColor& color)
{
    currentPageIndicatorTintColor_ = color;
    setNeedsDisplay();
}

bool UIPageControl::showsIndicators() const
{
    return numberOfPages_ > 1 || (numberOfPages_ == 1 && !hidesForSinglePage_);
}

CGSize UIPageControl::sizeForNumberOfPages(int pages)
{
    const int count = std::max(0, pages);
    const CGFloat width = count == 0 ? 0 : count * dotDiameter + (count - 1) * dotSpacing;
    return {width, preferredHeight};
}

CGRect UIPageControl::indicatorRect(int page) const
{
    const CGRect area = bounds();
    const CGFloat rowWidth = sizeForNumberOfPages(numberOfPages_).width;
    const CGFloat x = area.midX() - rowWidth / 2 + page * (dotDiameter + dotSpacing);
    return {x, area.midY() - dotDiameter / 2, dotDiameter, dotDiameter};
}

void UIPageControl::touchDidEnd(const UITouch& touch, bool inside)
{
    if (!inside || !showsIndicators())
        return;
    const bool forward = touch.locationInView(this).x >= bounds().midX();
    const int previous = currentPage_;
    setCurrentPage(currentPage_ + (forward ? 1 : -1));
    if (currentPage_ != previous)
        sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

void UIPageControl::draw(CGContext& context, const CGRect&)
{
    if (!showsIndicators())
        return;
    for (int page = 0; page < numberOfPages_; ++page) {
        context.setFillColor(page == currentPage_ ? currentPageIndicatorTintColor_ : pageIndicatorTintColor_);
        CGPath dot;
        dot.addEllipse(indicatorRect(page));
        context.fillPath(dot);
    }
}
