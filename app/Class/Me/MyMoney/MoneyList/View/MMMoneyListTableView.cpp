/*
 * Loads one fund-record list page by page and serves as its own data source and delegate. Each
 * load takes a ticket from pages_: the refresh header asks for a reload and the footer for the
 * next page. The ticket travels with the request and comes back with the reply or the failure.
 * pages_.finish rejects tickets that are out of date, and pages_.accept joins the page to `data`.
 * The no-data view is the table's background and is shown only after a page-1 result.
 */
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/MoneyList/View/KSMMFundsListTableViewCell.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/RefreshReload.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

MMMoneyListTableView::MMMoneyListTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMMoneyListTableView::didCreate()
{
    UITableView::didCreate();
    serveTableItself(std::static_pointer_cast<MMMoneyListTableView>(sharedView()));
    setRowHeight(rowHeight);
    setupRefresh();
    // Cells come from the interface file that KSMMFundsListTableViewCell::registerInterface
    // registers, so that must run before the first row is dequeued.
    registerNibForCellReuseIdentifier(KSMMFundsListTableViewCell::interfaceName, KSMMFundsListTableViewCell::interfaceName);
    // The empty view stays hidden until the first page-1 result says otherwise.
    nodata = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "暂无信息", {}, "点击重试", false, 0);
    setBackgroundView(nodata);
    nodata->setHidden(true);
}

void MMMoneyListTableView::setupRefresh()
{
    std::weak_ptr<MMMoneyListTableView> weakSelf = std::static_pointer_cast<MMMoneyListTableView>(sharedView());
    // Both closures capture weakly, because the header and footer are held by the table they call
    // back.
    setRefreshHeader(RefreshHeader::create([weakSelf] {
        if (auto self = weakSelf.lock())
            self->loadPage(self->pages_.beginReload());
    }));
    setRefreshFooter(RefreshFooter::create([weakSelf] {
        if (auto self = weakSelf.lock())
            self->loadPage(self->pages_.beginNextPage());
    }));
}

void MMMoneyListTableView::beginReload()
{
    reloadThroughHeader(refreshHeader(), [this] { loadPage(pages_.beginReload()); });
}

void MMMoneyListTableView::loadPage(PagedListLoader::Ticket ticket)
{
    // A missing range closure sends 0 or an empty text. pageIndex is the page the ticket was
    // issued for, with 10 records a page.
    const RequestParameters parameters {
        { "isHistory", getIsHis ? getIsHis() : 0 },
        { "accountType", status },
        { "endTime", getEndTime ? getEndTime() : std::string() },
        { "startTime", getStartTime ? getStartTime() : std::string() },
        { "pageIndex", ticket.page },
        { "pageSize", pageSize },
    };
    std::weak_ptr<MMMoneyListTableView> weakSelf = std::static_pointer_cast<MMMoneyListTableView>(sharedView());
    // The ticket is copied into both callbacks, so each reply is judged against the request that
    // produced it, not the latest one.
    postWithSession(apiUserCenterAccountRecordList(), parameters,
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto self = weakSelf.lock())
                self->applyPage(ticket, reply);
        },
        [weakSelf, ticket](const Error&, const std::string&) {
            if (auto self = weakSelf.lock())
                self->showLoadFailure(ticket);
        });
}

void MMMoneyListTableView::applyPage(PagedListLoader::Ticket ticket, const JSON& reply)
{
    // A stale reply stops here, before any spinner ends, so the newer request's spinner keeps
    // running.
    if (!pages_.finish(ticket))
        return;
    // accept receives the rows held so far, the reply's list and its totalPage, so the loader can
    // decide between replacing and appending and whether more pages remain.
    const auto result = pages_.accept(ticket, data, reply["list"], static_cast<int>(reply["totalPage"].intValue()));
    endRefreshing();
    // A later page that cannot join the rows held counts as failed: the rows stay.
    if (!result)
        return;
    if (auto footer = refreshFooter()) {
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
    // A non-array result is stored as an empty array, so the row count below is always read from
    // an array.
    data = result->rows.isArray() ? result->rows : JSON::array();
    reloadData();
    // Only a page-1 result changes the empty state. A later page that adds no rows leaves the view
    // as it was.
    if (ticket.page > 1)
        return;
    if (data.count() > 0)
        nodata->setHidden(true);
    else
        showNoData("暂无资金信息");
}

void MMMoneyListTableView::showLoadFailure(PagedListLoader::Ticket ticket)
{
    if (!pages_.finish(ticket))
        return;
    pages_.fail(ticket);
    endRefreshing();
    // A later page that failed leaves the rows loaded so far; only a failed first page empties
    // the list.
    if (ticket.page > 1)
        return;
    // The title is set before the rows are cleared, so the reload below shows the retry text over
    // an empty list.
    showNoData("下拉重试");
    data = JSON::null();
    reloadData();
}

void MMMoneyListTableView::endRefreshing()
{
    if (auto header = refreshHeader())
        header->endRefreshing();
    if (auto footer = refreshFooter())
        footer->endRefreshing();
}

void MMMoneyListTableView::showNoData(const std::string& title)
{
    nodata->titleLabel->setText(title);
    nodata->setHidden(false);
}

int MMMoneyListTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    // Null data, as after a failed first page, gives zero rows.
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

std::shared_ptr<UITableViewCell> MMMoneyListTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<KSMMFundsListTableViewCell>(
        tableView.dequeueReusableCell(KSMMFundsListTableViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    // The cell gets a copy of its record before applyModel reads it.
    cell->model = data[indexPath.row];
    cell->applyModel();
    return cell;
}

CGFloat MMMoneyListTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return rowHeight;
}

CGFloat MMMoneyListTableView::tableViewHeightForHeaderInSection(UITableView&, int)
{
    return 0.1;
}

CGFloat MMMoneyListTableView::tableViewHeightForFooterInSection(UITableView&, int)
{
    return 0.1;
}

void MMMoneyListTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // Taps do nothing unless the owner set callBack, which the container does for its withdrawal
    // page only.
    if (callBack)
        callBack(data[indexPath.row]);
}
