#pragma once

#include <functional>
#include <memory>

class RefreshHeader;

// Reloads a paged list from page 1 through its refresh header, as a pull-down does. A header that
// is already refreshing would ignore the start, and the reply on its way answers the query that was
// in force before: then page 1 of the new query is asked for directly (`loadFirstPage`). Without a
// header it is asked for directly as well.
void reloadThroughHeader(const std::shared_ptr<RefreshHeader>& header, const std::function<void()>& loadFirstPage);
