#include "app/Expand/ScrollContentView.h"

#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void ScrollContentView::embed(UIScrollView& scrollView, const std::shared_ptr<ScrollContentView>& content, CGFloat width)
{
    scrollView.addSubview(content);
    makeConstraints(content, [width](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.width.equalTo(width);
    });
}

void ScrollContentView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(superview()))
        scrollView->setContentSize(frame().size);
}
