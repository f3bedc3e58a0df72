#include "app/Expand/TabPagerScrollView.h"

#include "app/Expand/MMMetrics.h"
#include "platform/ui/layout/ConstraintBuilder.h"

TabPagerScrollView::TabPagerScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

CGFloat TabPagerScrollView::pageHeight(CGFloat menuHeight)
{
    const CGFloat bars = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 88 : 64;
    return kScreenHeight() - bars - menuHeight;
}

void TabPagerScrollView::didCreate()
{
    UIScrollView::didCreate();
    setPagingEnabled(true);
    setBounces(false);
    setShowsHorizontalScrollIndicator(false);
    setDelegate(std::static_pointer_cast<TabPagerScrollView>(sharedView()));
}

void TabPagerScrollView::makeContentView(int pages, CGFloat height)
{
    contentView = UIView::create();
    addSubview(contentView);
    const CGSize size { pages * kScreenWidth(), height };
    makeConstraints(contentView, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.size.equalTo(size);
    });
    setContentSize(size);
}

void TabPagerScrollView::addPage(const std::shared_ptr<UIView>& page, int index, CGFloat top)
{
    contentView->addSubview(page);
    const CGFloat left = index * kScreenWidth();
    makeConstraints(page, [left, top](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(top);
        make.bottom.equalToSuperview();
        make.left.equalToSuperview().offset(left);
        make.width.equalTo(kScreenWidth());
    });
}

void TabPagerScrollView::scrollViewDidEndDecelerating(UIScrollView&)
{
    const CGFloat width = bounds().width();
    if (width <= 0)
        return;
    selectSignal.onNext(static_cast<int>(contentOffset().x / width));
}

void TabPagerScrollView::placeUnder(UIView& root, const std::shared_ptr<UIView>& menu)
{
    root.addSubview(sharedView());
    makeConstraints(*this, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        if (menu)
            make.top.equalTo(bottomOf(*menu));
        else
            make.top.equalToSuperview().offset(StatusMenuView::height);
    });
}
