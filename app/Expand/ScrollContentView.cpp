#include "app/Expand/ScrollContentView.h"

#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<NSLayoutConstraint> ScrollContentView::embed(UIScrollView& scrollView,
    const std::shared_ptr<ScrollContentView>& content, CGFloat width)
{
    scrollView.addSubview(content);
    std::shared_ptr<NSLayoutConstraint> widthConstraint;
    makeConstraints(content, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        widthConstraint = make.width.equalTo(width).constraint();
    });
    return widthConstraint;
}

void ScrollContentView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(superview()))
        scrollView->setContentSize(frame().size);
}
