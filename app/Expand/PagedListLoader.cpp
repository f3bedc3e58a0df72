#include "app/Expand/PagedListLoader.h"

#include <algorithm>

PagedListLoader::Ticket PagedListLoader::beginReload()
{
    ++generation_;
    currentInFlight_ = 1;
    page_ = 1;
    return { page_, generation_ };
}

PagedListLoader::Ticket PagedListLoader::beginNextPage()
{
    ++currentInFlight_;
    ++page_;
    return { page_, generation_ };
}

PagedListLoader::Ticket PagedListLoader::beginCurrentPage()
{
    ++currentInFlight_;
    return { page_, generation_ };
}

void PagedListLoader::invalidate()
{
    ++generation_;
    currentInFlight_ = 0;
    page_ = std::max(1, loadedPage_);
}

void PagedListLoader::restartAtFirstPage()
{
    ++generation_;
    currentInFlight_ = 0;
    page_ = 1;
    loadedPage_ = 1;
}

bool PagedListLoader::finish(const Ticket& ticket)
{
    if (ticket.generation != generation_)
        return false;
    currentInFlight_ = std::max(0, currentInFlight_ - 1);
    return true;
}

std::optional<PagedListLoader::PageResult> PagedListLoader::accept(const Ticket& ticket, const JSON& held,
    const JSON& list, int totalPage)
{
    PageResult result;
    if (ticket.page <= 1) {
        result.rows = list;
    } else if (list.count() == 0) {
        result.rows = held;
    } else {
        auto merged = held.isArray() && list.isArray() ? held.merged(list) : std::nullopt;
        if (!merged) {
            fail(ticket);
            return std::nullopt;
        }
        result.rows = std::move(*merged);
    }
    loadedPage_ = ticket.page;
    result.noMoreData = isLastPage(ticket.page, list, totalPage);
    return result;
}

void PagedListLoader::fail(const Ticket& ticket)
{
    // Only the latest request moves the page; an older failure must not undo a newer page.
    if (ticket.generation == generation_ && ticket.page == page_)
        page_ = std::max(1, ticket.page - 1);
}

bool PagedListLoader::isLastPage(int page, const JSON& list, int totalPage)
{
    return list.count() == 0 || page >= totalPage;
}
