#include "app/Expand/RefreshReload.h"

#include "platform/ui/RefreshHeader.h"

void reloadThroughHeader(const std::shared_ptr<RefreshHeader>& header, const std::function<void()>& loadFirstPage)
{
    if (!header || header->isRefreshing())
        loadFirstPage();
    else
        header->beginRefreshing();
}
