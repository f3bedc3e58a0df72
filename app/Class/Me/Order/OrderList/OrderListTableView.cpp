#include "app/Class/Me/Order/OrderList/OrderListTableView.h"

#include <algorithm>

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/OrderList/OrderListKind.h"
#include "app/Class/Me/Order/OrderList/OrderRow.h"
#include "app/Class/Me/Order/OrderList/OrderRowCell.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/PagedListRefresh.h"
#include "app/Expand/RefreshReload.h"
#include "app/Expand/TableHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* noOrdersText = "暂无订单信息";
constexpr const char* pullToRetryText = "下拉重试";
// The server's status for "no orders".
constexpr std::int64_t noOrdersStatus = 1;

} // namespace

OrderListTableView::OrderListTableView(const OrderListKind& listKind, const CGRect& frame)
    : UITableView(frame, UITableViewStyle::Grouped)
    , kind(listKind)
{
}

OrderListTableView::~OrderListTableView()
{
    if (timer_)
        timer_->cancel();
}

void OrderListTableView::didCreate()
{
    UITableView::didCreate();
    serveTableItself(std::static_pointer_cast<OrderListTableView>(sharedView()));
    setupRefresh();
    startMessagePolling();
    registerNibForCellReuseIdentifier(kind.cellInterface, kind.cellInterface);
    nodata = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), noOrdersText, {}, "点击重试", false, 0);
    setBackgroundView(nodata);
    nodata->setHidden(true);
}

void OrderListTableView::setupRefresh()
{
    installPagedRefresh(*this, std::weak_ptr<OrderListTableView>(std::static_pointer_cast<OrderListTableView>(sharedView())),
        &OrderListTableView::pages_, &OrderListTableView::loadPage);
}

void OrderListTableView::beginReload()
{
    reloadThroughHeader(refreshHeader(), [this] { loadPage(pages_.beginReload()); });
}

void OrderListTableView::loadPage(PagedListLoader::Ticket ticket)
{
    const auto filter = sendParams ? sendParams() : std::nullopt;
    std::weak_ptr<OrderListTableView> weakSelf = std::static_pointer_cast<OrderListTableView>(sharedView());
    postWithSession(kind.endpoint(), kind.pageParameters(status, ticket.page, filter),
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto self = weakSelf.lock())
                self->pageDidLoad(ticket, reply);
        },
        [weakSelf, ticket](const Error& error, const std::string&) {
            if (auto self = weakSelf.lock())
                self->pageLoadDidFail(ticket, error);
        });
}

void OrderListTableView::pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply)
{
    if (!pages_.finish(ticket))
        return;
    endPagedRefreshing(*this);
    const auto result = pages_.accept(ticket, data, reply["list"], static_cast<int>(reply["totalPage"].intValue()));
    // A later page that cannot join the rows held counts as failed: the rows stay.
    if (!result)
        return;
    if (auto footer = refreshFooter()) {
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
    data = result->rows.isArray() ? result->rows : JSON::array();
    reloadData();
    // Only a refused page 1 shows the empty view; rows that arrive put it away, an empty list
    // leaves it as it is.
    if (data.count() > 0)
        nodata->setHidden(true);
}

void OrderListTableView::pageLoadDidFail(PagedListLoader::Ticket ticket, const Error& error)
{
    if (!pages_.finish(ticket))
        return;
    pages_.fail(ticket);
    endPagedRefreshing(*this);
    const auto serverStatusCode = serverStatus(error);
    // Without the server's answer (no connection, a reply that is no envelope) the list stays as it
    // was; a later page that failed keeps the rows loaded so far.
    if (!serverStatusCode || ticket.page > 1)
        return;
    data = JSON::null();
    reloadData();
    showNoData(*serverStatusCode == noOrdersStatus ? noOrdersText : pullToRetryText);
}

void OrderListTableView::showNoData(const std::string& title)
{
    nodata->titleLabel->setText(title);
    nodata->setHidden(false);
}

bool OrderListTableView::clearFlag(const JSON& order, const std::string& flag)
{
    const auto rows = data.arrayValue();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (!isSameOrder(order, rows[index]))
            continue;
        JSON changed = rows[index];
        changed.set(flag, false);
        data.setAt(index, changed);
        reloadData();
        return true;
    }
    return false;
}

bool OrderListTableView::tabPollsMessages() const
{
    for (const auto& tab : kind.tabs)
        if (tab.status == status)
            return tab.pollsMessages;
    return false;
}

void OrderListTableView::startMessagePolling()
{
    // Kinds whose orders never get messages (phone recharges, game cards) have no timer at all.
    if (std::none_of(kind.tabs.begin(), kind.tabs.end(), [](const OrderListKind::Tab& tab) { return tab.pollsMessages; }))
        return;
    timer_ = DispatchSourceTimer::create(DispatchQueue::global());
    timer_->schedule(0, messagePollInterval);
    std::weak_ptr<OrderListTableView> weakSelf = std::static_pointer_cast<OrderListTableView>(sharedView());
    timer_->setEventHandler([weakSelf] {
        DispatchQueue::main().async([weakSelf] {
            if (auto self = weakSelf.lock())
                self->loadMessageCounts();
        });
    });
    timer_->resume();
}

void OrderListTableView::loadMessageCounts()
{
    // The status is set after the table is made; the first tick comes later, on the main queue.
    if (!tabPollsMessages()) {
        if (timer_) {
            timer_->cancel();
            timer_ = nullptr;
        }
        return;
    }
    std::string numbers;
    for (const JSON& row : data.arrayValue()) {
        if (row["businessTypeName"].stringValue() == kGuaranteeTrade)
            numbers += ',' + row["orderNo"].stringValue();
    }
    if (numbers.empty())
        return;
    std::weak_ptr<OrderListTableView> weakSelf = std::static_pointer_cast<OrderListTableView>(sharedView());
    postWithSession(apiOrderGetMsgNum(), { { "orderNo", numbers } },
        [weakSelf](const JSON& reply, const std::string&) {
            if (auto self = weakSelf.lock())
                self->messageCountsDidLoad(reply);
        },
        [](const Error&, const std::string&) {});
}

void OrderListTableView::messageCountsDidLoad(const JSON& reply)
{
    messNumber.clear();
    for (const JSON& item : reply.arrayValue())
        messNumber += ',' + item["order"].stringValue();
    reloadData();
}

bool OrderListTableView::hasUnreadMessages(const JSON& row) const
{
    // A row without an order number names no order (an empty text lies in any list).
    const std::string number = row["orderNo"].stringValue();
    return !number.empty() && messNumber.find(number) != std::string::npos;
}

int OrderListTableView::numberOfSectionsInTableView(UITableView&)
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

int OrderListTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return 1;
}

std::shared_ptr<UITableViewCell> OrderListTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<OrderRowCell>(tableView.dequeueReusableCell(kind.cellInterface, indexPath));
    if (!cell)
        return cell;
    const int section = indexPath.section;
    cell->model = data[section];
    cell->configure();
    std::weak_ptr<OrderListTableView> weakSelf = std::static_pointer_cast<OrderListTableView>(sharedView());
    cell->clickCallBack = [weakSelf, section](int code, const JSON& row) {
        if (auto self = weakSelf.lock())
            self->rowButtonTapped(section, code, row);
    };
    cell->showMessageMark(hasUnreadMessages(cell->model));
    return cell;
}

void OrderListTableView::rowButtonTapped(int section, int code, const JSON& row) const
{
    if (clickCallBack)
        clickCallBack(section, code, row);
}

CGFloat OrderListTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return OrderRowCell::rowHeight;
}

CGFloat OrderListTableView::tableViewHeightForHeaderInSection(UITableView&, int)
{
    return 10;
}

CGFloat OrderListTableView::tableViewHeightForFooterInSection(UITableView&, int)
{
    return 0.1;
}

void OrderListTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (callBack)
        callBack(data[indexPath.section]);
}
