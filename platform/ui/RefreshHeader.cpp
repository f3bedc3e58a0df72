#include "platform/ui/RefreshHeader.h"

#include "platform/ui/UIScrollView.h"

std::shared_ptr<RefreshHeader> RefreshHeader::create(Action action)
{
    return UIView::make<RefreshHeader>(std::move(action));
}

RefreshHeader::RefreshHeader(Action action) : RefreshComponent(std::move(action), height) {}

CGFloat RefreshHeader::insetContribution() const { return isRefreshing() ? height : 0; }

void RefreshHeader::placeInScrollView(const UIScrollView& scrollView)
{
    setFrame({0, -scrollView.contentInset().top - height, scrollView.bounds().width(), height});
}

void RefreshHeader::scrollViewDidMove(const UIScrollView&, CGFloat pull, bool userDriven)
{
    if (!userDriven || state() == RefreshState::Refreshing)
        return;
    setState(pull >= height ? RefreshState::Pulling : RefreshState::Idle);
}

void RefreshHeader::scrollViewDidEndPull(const UIScrollView&, CGFloat pull)
{
    if (state() == RefreshState::Refreshing)
        return;
    if (pull >= height)
        beginRefreshing();
    else
        setState(RefreshState::Idle);
}

std::string RefreshHeader::titleForState(RefreshState state) const
{
    switch (state) {
    case RefreshState::Pulling:
        return "松手即可刷新";
    case RefreshState::Refreshing:
        return "正在刷新数据中...";
    case RefreshState::Idle:
    case RefreshState::NoMoreData:
        break;
    }
    return "下拉可以刷新";
}

void RefreshHeader::stateDidChange(RefreshState previous)
{
    RefreshComponent::stateDidChange(previous);
    auto scroll = scrollView();
    if (!scroll || state() != RefreshState::Refreshing || scroll->isDragging())
        return;
    // Begun by code: go to the top of the list with the strip in view, as a pull would have left
    // it, wherever the list was scrolled to; the refreshed rows then start in view.
    scroll->setContentOffset({scroll->contentOffset().x, scroll->minimumContentOffset().y});
}
