#pragma once

#include <optional>

#include "platform/foundation/JSON.h"

// The page bookkeeping of a list that loads page by page: page 1 replaces the rows, later pages
// are appended, the list ends when a page comes back empty (or without a list) or is the last one,
// and a page that fails to load is asked for again by the next load-more instead of being skipped.
//
// Every request gets a ticket naming its page and the generation of the list it belongs to. A
// reload, or invalidate() when what the list shows changes, starts a new generation, so a reply
// to a request made before it is recognised as stale and dropped instead of overwriting newer rows.
//
// Pure bookkeeping: the owner sends the requests, keeps the rows and drives the refresh controls.
class PagedListLoader {
public:
    struct Ticket {
        int page = 1;
        unsigned generation = 0;
    };

    // What a page's reply does to the rows held.
    struct PageResult {
        JSON rows;
        bool noMoreData = false;
    };

    // The page of the latest request (1 before any).
    int page() const { return page_; }
    // Whether a request of the current generation is waiting for its reply.
    bool isLoading() const { return currentInFlight_ > 0; }

    // Page 1 of a new generation: replies to earlier requests become stale.
    Ticket beginReload();
    // The page after the latest one.
    Ticket beginNextPage();
    // The latest page again (a retry after a failure).
    Ticket beginCurrentPage();
    // Drops the replies still awaited; the page goes back to the last one that loaded.
    void invalidate();
    // Drops the replies still awaited and counts from page 1 again without asking for it: the
    // list's query changed while another list was on show, so its next load-more asks for page 2.
    void restartAtFirstPage();

    // Whether a reply to the ticket still belongs to the list; it stops being awaited either way.
    bool finish(const Ticket& ticket);

    // The rows after a current reply with `list` (the page's rows) and `totalPage`: page 1 replaces
    // `held`, a later page is appended to it; a later page without rows (none, or no list at all)
    // leaves `held` and ends the list. None when a later page's rows cannot be appended (the rows
    // held are not an array, or the page is not one); the page then counts as failed.
    std::optional<PageResult> accept(const Ticket& ticket, const JSON& held, const JSON& list, int totalPage);
    // A current request failed: the next load-more asks for its page again.
    void fail(const Ticket& ticket);

    // The list has ended when a page brings no rows or is at or beyond the last page.
    static bool isLastPage(int page, const JSON& list, int totalPage);

private:
    int page_ = 1;
    int loadedPage_ = 0;
    unsigned generation_ = 0;
    int currentInFlight_ = 0;
};
