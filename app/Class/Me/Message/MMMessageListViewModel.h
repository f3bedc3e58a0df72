#pragma once

#include <memory>
#include <string>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMMessageListViewController;
class UIView;

// The model of the message list: the category's messages page by page, and where a message's link
// leads. The server ends the list by failing a page with status -1. A load-more that fails is
// asked for again by the next one, and replies to a list reloaded since are dropped.
class MMMessageListViewModel : public std::enable_shared_from_this<MMMessageListViewModel> {
public:
    static constexpr int size = 10;
    // The status of a page reply that means there are no more pages.
    static constexpr int noMorePagesStatus = -1;

    virtual ~MMMessageListViewModel() = default;

    // The category code; set by the opener. Each value loads page 1 through the refresh header.
    rx::BehaviorRelay<std::string> msgType { std::string() };
    std::weak_ptr<MMMessageListViewController> vc;
    // The messages loaded so far.
    rx::BehaviorRelay<JSON> data { JSON::null() };

    // The page of the latest request.
    int index() const { return pages_.page(); }

    // Wires the table (`vc` and its table must exist).
    virtual void setup();
    virtual void setupRefresh();
    // Where the message's "link" leads: an order, a game account for sale or a web page.
    virtual void openLink(const JSON& message);
    virtual void openAccountGoods(const std::string& commodityNo);
    // The screen of the order, chosen by its kind.
    virtual void openOrder(const JSON& order);
    virtual void loadOrderInfo(const std::string& orderNo);
    virtual void loadPage(PagedListLoader::Ticket ticket);

    // The link as an absolute web address: an http or https link as it is, anything else with
    // "http:" in front (a scheme-relative "//host/path" becomes "http://host/path").
    static std::string absoluteLink(const std::string& link);

private:
    void pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply);
    void pageDidFail(PagedListLoader::Ticket ticket, const Error& error, const std::string& message);
    void endRefreshing() const;
    std::shared_ptr<UIView> screenView() const;

    PagedListLoader pages_;
    rx::DisposeBag bag_;
};
