#include "platform/ui/RefreshFooter.h"

#include "platform/ui/UIScrollView.h"

std::shared_ptr<RefreshFooter> RefreshFooter::create(Action action)
{
    return UIView::make<RefreshFooter>(Kind::Back, std::move(action));
}

std::shared_ptr<RefreshFooter> RefreshFooter::createAutomatic(Action action)
{
    return UIView::make<RefreshFooter>(Kind::Automatic, std::move(action));
}

RefreshFooter::RefreshFooter(Kind kind, Action action) : RefreshComponent(std::move(action), height), kind_(kind) {}

void RefreshFooter::endRefreshingWithNoMoreData() { setState(RefreshState::NoMoreData); }

void RefreshFooter::resetNoMoreData()
{
    if (isNoMoreData())
        setState(RefreshState::Idle);
}

CGFloat RefreshFooter::insetContribution() const
{
    if (isHidden())
        return 0;
    return kind_ == Kind::Automatic || isRefreshing() ? height : 0;
}

void RefreshFooter::placeInScrollView(const UIScrollView& scrollView)
{
    const CGSize content = scrollView.contentSize();
    setFrame({0, content.height, scrollView.bounds().width(), height});
    const bool empty = content.height <= 0;
    if (empty != isHidden()) {
        setHidden(empty);
        if (auto scroll = this->scrollView())
            scroll->refreshControlInsetsDidChange();
    }
}

bool RefreshFooter::contentFillsView(const UIScrollView& scrollView) const
{
    const UIEdgeInsets inset = scrollView.contentInset();
    return scrollView.contentSize().height + inset.top + inset.bottom > scrollView.bounds().height();
}

void RefreshFooter::scrollViewDidMove(const UIScrollView& scrollView, CGFloat pull, bool userDriven)
{
    if (!userDriven || isHidden() || state() == RefreshState::Refreshing || isNoMoreData())
        return;
    if (kind_ == Kind::Back) {
        setState(pull >= height ? RefreshState::Pulling : RefreshState::Idle);
        return;
    }
    const CGFloat visibleBottom = scrollView.contentOffset().y + scrollView.bounds().height();
    if (contentFillsView(scrollView) && visibleBottom >= frame().maxY())
        beginRefreshing();
}

void RefreshFooter::scrollViewDidEndPull(const UIScrollView& scrollView, CGFloat pull)
{
    if (isHidden() || state() == RefreshState::Refreshing || isNoMoreData())
        return;
    const bool pulledEnough = kind_ == Kind::Back ? pull >= height : pull > 0 && !contentFillsView(scrollView);
    if (pulledEnough)
        beginRefreshing();
    else
        setState(RefreshState::Idle);
}

std::string RefreshFooter::titleForState(RefreshState state) const
{
    switch (state) {
    case RefreshState::Pulling:
        return "松手即可加载";
    case RefreshState::Refreshing:
        return "正在加载...";
    case RefreshState::NoMoreData:
        return "已经全部加载完毕";
    case RefreshState::Idle:
        break;
    }
    return "上拉加载更多";
}
