#include "app/Expand/PagedListRefresh.h"

void endPagedRefreshing(UIScrollView& list)
{
    if (auto header = list.refreshHeader())
        header->endRefreshing();
    if (auto footer = list.refreshFooter())
        footer->endRefreshing();
}

void showNoMoreData(UIScrollView& list, bool noMoreData)
{
    auto footer = list.refreshFooter();
    if (!footer)
        return;
    if (noMoreData)
        footer->endRefreshingWithNoMoreData();
    else
        footer->resetNoMoreData();
}
