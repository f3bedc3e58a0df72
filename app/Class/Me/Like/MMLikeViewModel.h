#pragma once

#include <memory>
#include <string>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"

class MMLikeViewController;
class UIView;

// The model of the favourites. A user's favourites are the server's, ten a page; a guest's are the
// commodity numbers kept on the device, whose rows the server gives in one reply. Removals go to
// the server for a user and change only the device list for a guest. A failed load-more is asked
// for again by the next one, and replies to a list reloaded since are dropped.
class MMLikeViewModel : public std::enable_shared_from_this<MMLikeViewModel> {
public:
    static constexpr int pageSize = 10;
    // The "type" of a removal: one goods item, or all of them.
    static constexpr int removeOne = 1;
    static constexpr int removeAll = 0;

    virtual ~MMLikeViewModel() = default;

    // The page of the latest request (logged-in mode).
    int index() const { return pages_.page(); }
    // The rows shown.
    JSON data = JSON::null();
    std::weak_ptr<MMLikeViewController> vc;
    // The mode, fixed by setup() from the login state at that moment.
    bool isGuest() const { return guest_; }

    // Wires the table and "清空" (`vc` and its views must exist) and fixes the mode.
    virtual void setup();
    virtual void setupRefresh();
    // The swipe's "取消收藏" on the row at `index`.
    virtual void removeFavorite(const JSON& row, int index);
    // Removes every favourite, after the confirmation.
    virtual void clearFavorites();
    virtual void openDetail(int index);
    virtual void loadGuestFavorites();
    virtual void loadPage(PagedListLoader::Ticket ticket);
    virtual void deleteFavorite(int type, const std::string& commodityNo, int index);
    virtual void removeRow(int index);
    // Asks "是否清空所有已收藏的商品" and clears on "是".
    void confirmClear();

private:
    void pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply);
    void pageDidFail(PagedListLoader::Ticket ticket, const std::string& message);
    void showRows(const JSON& rows);
    void endRefreshing() const;
    std::shared_ptr<UIView> screenView() const;

    bool guest_ = false;
    PagedListLoader pages_;
    rx::DisposeBag bag_;
};
