/*
 * Loads a category's messages page by page into the table and decides where a message's link
 * leads. setup wires the refresh controls, refreshes through the header on each msgType, binds
 * data to the table and listens for link taps. loadPage posts a page, and pageDidLoad or
 * pageDidFail settle it through pages_, which drops replies for tickets it no longer expects. A
 * link opens an order (fetched first, then sent to a screen by its kind), a game account for sale
 * or a web page.
 */
#include "app/Class/Me/Message/MMMessageListViewModel.h"

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Chat/MMChatViewController.h"
#include "app/Class/Me/Message/MMMessageListTableView.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMVideoOrderDetailViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/Request.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/PagedListRefresh.h"
#include "platform/foundation/Text.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UINavigationController.h"

namespace {

// The game of video-membership orders, and the kinds of order with their own screens.
constexpr const char* videoMembershipGameId = "598";
// businessType is compared as text for game-account orders and as a number for chat orders.
constexpr const char* gameAccountBusinessType = "5";
constexpr std::int64_t chatBusinessType = 4;

} // namespace

std::shared_ptr<UIView> MMMessageListViewModel::screenView() const
{
    // Null when the screen is gone or has no view yet; pageDidFail then shows no message.
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMMessageListViewModel::setup()
{
    auto screen = vc.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (!table)
        return;
    // The refresh controls go in first, because subscribing to the BehaviorRelay msgType delivers
    // its current value at once and so begins refreshing through the header.
    setupRefresh();
    auto self = shared_from_this();
    bag_.insert(msgType.subscribeWeak(self, [](MMMessageListViewModel& model, const std::string&) {
        auto shown = model.vc.lock();
        auto list = shown ? shown->tableView.lock() : nullptr;
        if (auto header = list ? list->refreshHeader() : nullptr)
            header->beginRefreshing();
    }));
    // Each new data value reaches the table's data, which reloads the list.
    bag_.insert(data.bind(table->data));
    bag_.insert(table->selectSingal.subscribeWeak(
        self, [](MMMessageListViewModel& model, const JSON& message) { model.openLink(message); }));
}

void MMMessageListViewModel::setupRefresh()
{
    auto screen = vc.lock();
    if (auto table = screen ? screen->tableView.lock() : nullptr)
        installPagedRefresh(*table, weak_from_this(), &MMMessageListViewModel::pages_, &MMMessageListViewModel::loadPage);
}

void MMMessageListViewModel::loadPage(PagedListLoader::Ticket ticket)
{
    // The start and end times are sent empty; pageIndex is the ticket's page and pageSize is 10.
    const RequestParameters parameters {
        { "msgType", msgType.value() },
        { "startTime", "" },
        { "endTime", "" },
        { "pageIndex", ticket.page },
        { "pageSize", size },
    };
    // Held weakly, so a reply that arrives after the model is gone is dropped.
    std::weak_ptr<MMMessageListViewModel> weakSelf = weak_from_this();
    postWithSession(apiNewMessageGetNewMsgList(), parameters,
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto model = weakSelf.lock())
                model->pageDidLoad(ticket, reply);
        },
        [weakSelf, ticket](const Error& error, const std::string& message) {
            if (auto model = weakSelf.lock())
                model->pageDidFail(ticket, error, message);
        });
}

void MMMessageListViewModel::pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply)
{
    // A ticket that pages_ no longer expects, such as one from before a reload, is ignored.
    if (!pages_.finish(ticket))
        return;
    endRefreshing();
    // The server ends the list with a failure, not with a page count, so the footer's state is
    // left to that failure.
    if (const auto result = pages_.accept(ticket, data.value(), reply["list"], ticket.page + 1))
        data.accept(result->rows);
}

void MMMessageListViewModel::pageDidFail(PagedListLoader::Ticket ticket, const Error& error, const std::string& message)
{
    if (!pages_.finish(ticket))
        return;
    pages_.fail(ticket);
    endRefreshing();
    const JSON status = error.userInfo()["status"];
    // Only a status error whose numeric status is -1 ends the list: the footer shows no more data
    // and no message appears. Any other failure shows the server's message for one second.
    if (error.code() == kErrorCodeStatus && status.isNumber() && status.intValue() == noMorePagesStatus) {
        auto screen = vc.lock();
        auto table = screen ? screen->tableView.lock() : nullptr;
        if (auto footer = table ? table->refreshFooter() : nullptr)
            footer->endRefreshingWithNoMoreData();
        return;
    }
    if (auto view = screenView())
        showMessage(*view, message, 1.0);
}

void MMMessageListViewModel::endRefreshing() const
{
    auto screen = vc.lock();
    if (auto table = screen ? screen->tableView.lock() : nullptr)
        endPagedRefreshing(*table);
}

std::string MMMessageListViewModel::absoluteLink(const std::string& link)
{
    const std::string lower = Text::lowercased(link);
    if (lower.starts_with("http:") || lower.starts_with("https:"))
        return link;
    return "http:" + link;
}

void MMMessageListViewModel::openLink(const JSON& message)
{
    const std::string link = message["link"].stringValue();
    const std::string lower = Text::lowercased(link);
    // Matched case-insensitively and in this order: a link naming orderinfo.aspx opens an order
    // even if it also names idtrade.aspx, and the account match needs a query string after the
    // page name. The ID is read from the link as it was sent.
    if (lower.find("orderinfo.aspx") != std::string::npos) {
        loadOrderInfo(getParameter("ID", link));
        return;
    }
    if (lower.find("idtrade.aspx?") != std::string::npos) {
        openAccountGoods(getParameter("ID", link));
        return;
    }
    // Every other link opens as a web page over the screen.
    openWebPage(absoluteLink(link), vc.lock());
}

void MMMessageListViewModel::openAccountGoods(const std::string& commodityNo)
{
    auto screen = vc.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Without a navigation controller the account is not opened.
    if (!navigation)
        return;
    auto detail = std::make_shared<MMAccountDetailViewController>();
    detail->viewModel->commodityNo.setValue(commodityNo);
    navigation->pushViewController(detail, true);
}

void MMMessageListViewModel::loadOrderInfo(const std::string& orderNo)
{
    std::weak_ptr<MMMessageListViewModel> weakSelf = weak_from_this();
    // The order is fetched with a progress indicator on the screen, and it reaches openOrder only
    // while the model lives.
    postShowingProgress(screenView(), apiOrderOrderInfo(), { { "orderNo", orderNo } }, [weakSelf](const JSON& order) {
        if (auto model = weakSelf.lock())
            model->openOrder(order);
    });
}

void MMMessageListViewModel::openOrder(const JSON& order)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const std::string orderNo = order["orderNo"].stringValue();
    // The first match wins: a businessType of "5" opens the account order centre even when gameId
    // is "598". The video detail is marked as not mobile, the chat is opened with isBuy false, and
    // the fallback detail is opened as the buyer's.
    if (order["businessType"].stringValue() == gameAccountBusinessType) {
        auto detail = std::make_shared<MMAccountDetailCenterViewController>();
        detail->viewModel->orderNo.setValue(orderNo);
        screen->show(detail, nullptr);
    } else if (order["gameId"].stringValue() == videoMembershipGameId) {
        auto detail = std::make_shared<MMVideoOrderDetailViewController>();
        detail->isMobilie = false;
        detail->orderNo.accept(orderNo);
        screen->show(detail, nullptr);
    } else if (order["businessType"].intValue() == chatBusinessType) {
        auto chat = std::make_shared<MMChatViewController>();
        chat->orderNo = orderNo;
        chat->isBuy = false;
        screen->show(chat, nullptr);
    } else {
        auto detail = std::make_shared<MMOrderDetailViewController>();
        detail->viewModel->isBuy = true;
        detail->viewModel->orderNo.setValue(orderNo);
        screen->show(detail, nullptr);
    }
}
