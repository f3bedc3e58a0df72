#pragma once

#include <memory>

#include "app/Expand/PagedListLoader.h"

class UIScrollView;

// The refresh controls of a list that loads page by page through a PagedListLoader: a pull-to-refresh
// header that asks for page 1 and a load-more footer that asks for the page after the latest. The
// controls hold the owner weakly and do nothing once it is gone.
template <class Owner>
void installPagedRefresh(UIScrollView& list, const std::weak_ptr<Owner>& owner, PagedListLoader Owner::*pages,
    void (Owner::*load)(PagedListLoader::Ticket));

// Ends the refreshing of the list's header and footer (a footer with no more data stays so).
void endPagedRefreshing(UIScrollView& list);
// Puts the list's footer into its no-more-data state, or lets it load more again.
void showNoMoreData(UIScrollView& list, bool noMoreData);

// Implementation.

#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIScrollView.h"

template <class Owner>
void installPagedRefresh(UIScrollView& list, const std::weak_ptr<Owner>& owner, PagedListLoader Owner::*pages,
    void (Owner::*load)(PagedListLoader::Ticket))
{
    list.setRefreshHeader(RefreshHeader::create([owner, pages, load] {
        if (auto strong = owner.lock())
            ((*strong).*load)(((*strong).*pages).beginReload());
    }));
    list.setRefreshFooter(RefreshFooter::create([owner, pages, load] {
        if (auto strong = owner.lock())
            ((*strong).*load)(((*strong).*pages).beginNextPage());
    }));
}
