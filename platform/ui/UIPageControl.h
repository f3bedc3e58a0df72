#pragma once

#include "platform/ui/UIControl.h"

// A row of dots, one per page, the current one highlighted. A tap left of the middle goes back a
// page and right of it goes forward, sending ValueChanged when the page changes. Setting the page
// from code sends nothing. With hidesForSinglePage and at most one page nothing is drawn.
class UIPageControl : public UIControl {
public:
    static std::shared_ptr<UIPageControl> create(const CGRect& frame = CGRectZero);
    explicit UIPageControl(const CGRect& frame = CGRectZero);

    int numberOfPages() const { return numberOfPages_; }
    // Negative counts as 0; the current page is kept within the new range.
    void setNumberOfPages(int pages);
    int currentPage() const { return currentPage_; }
    // Clamped to 0...numberOfPages − 1.
    void setCurrentPage(int page);
    bool hidesForSinglePage() const { return hidesForSinglePage_; }
    void setHidesForSinglePage(bool hides);
    const UIColor& pageIndicatorTintColor() const { return pageIndicatorTintColor_; }
    void setPageIndicatorTintColor(const UIColor& color);
    const UIColor& currentPageIndicatorTintColor() const { return currentPageIndicatorTintColor_; }
    void setCurrentPageIndicatorTintColor(const UIColor& color);

    static constexpr CGFloat dotDiameter = 7;
    static constexpr CGFloat dotSpacing = 9;
    static constexpr CGFloat preferredHeight = 37;

    // True while the dots are drawn (more than one page, or a single page that is not hidden).
    bool showsIndicators() const;
    // The rectangle of each page's dot, centred in the bounds.
    CGRect indicatorRect(int page) const;
    // The width the dots take for a number of pages, and the usual height.
    static CGSize sizeForNumberOfPages(int pages);
    CGSize intrinsicContentSize() const override { return sizeForNumberOfPages(numberOfPages_); }
    CGSize sizeThatFits(CGSize) const override { return sizeForNumberOfPages(numberOfPages_); }
    void draw(CGContext& context, const CGRect& rect) override;

protected:
    void touchDidEnd(const UITouch& touch, bool inside) override;

private:
    int numberOfPages_ = 0;
    int currentPage_ = 0;
    bool hidesForSinglePage_ = false;
    UIColor pageIndicatorTintColor_ = UIColor::white(1, 0.2);
    UIColor currentPageIndicatorTintColor_ = UIColor::white();
};
