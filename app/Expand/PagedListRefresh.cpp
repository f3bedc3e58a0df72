#include "app/Expand/PagedListRefresh.h"

void endPagedRefreshing(UIScrollView& list)
{
    if (auto header = list.refreshHeader())
        header->endRefreshing();
    if (auto footer = list.refreshFooter())
        footer->endRefreshing();
}
