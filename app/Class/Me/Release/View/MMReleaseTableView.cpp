/*
 * Shows one status tab's listings as a paged list that serves as its own rows and taps, with one
 * section of one row per listing. Loading goes through pages_: each request carries a ticket, and
 * a reply or failure is used only if pages_.finish accepts that ticket. Filters come from the view
 * model when each page is requested. In edit mode, a tap toggles the section in selectedIndexs,
 * and each change reports to the view model whether every row is selected. Outside edit mode, a
 * tap opens the listing's detail, and the card's buttons call back into the view model or send a
 * single-listing operation.
 */
#include "app/Class/Me/Release/View/MMReleaseTableView.h"

#include <algorithm>

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Release/MMReleaseViewModel.h"
#include "app/Class/Me/Release/View/MMReleaseTableViewCell.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/PagedListRefresh.h"
#include "app/Expand/RefreshReload.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr const char* noListingsText = "暂无商品信息";
constexpr const char* pullToRetryText = "下拉重试";

// A day of the filter ("yyyy/MM/dd" or "yyyy-MM-dd") as the list sends it: with "-" and the time
// of day; an empty day stays empty.
std::string dayTime(std::string day, const char* time)
{
    if (day.empty())
        return day;
    // Every '/' becomes '-', so both accepted formats send the same text, and a day already
    // written with '-' stays as it is.
    std::replace(day.begin(), day.end(), '/', '-');
    return day + " " + time;
}

// The "id" of a filter row as the list sends it: a number, or a text of digits (the servers send
// both); -1 (all) for anything else.
std::int64_t filterId(const JSON& row)
{
    const JSON id = row["id"];
    if (id.isNumber())
        return id.intValue();
    const std::string text = id.stringValue();
    // One leading '-' is allowed: "-1" gives -1, "12" gives 12, while "-", "" and "12a" all give
    // -1.
    const std::size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    // A length below 19 allows at most 18 digits, which always fit in int64_t, so stoll can't go
    // out of range.
    const bool digits = text.size() > first && text.size() < 19
        && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? std::stoll(text) : -1;
}

} // namespace

MMReleaseTableView::MMReleaseTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMReleaseTableView::didCreate()
{
    UITableView::didCreate();
    serveTableItself(std::static_pointer_cast<MMReleaseTableView>(sharedView()));
    setBackgroundColor(kBackgroundGrayColor());
    setRowHeight(MMReleaseTableViewCell::rowHeight);
    setupRefresh();
    nodata = MMNoDataView::create(CGRectZero, UIImage::named("nodata"), noListingsText, {}, "点击重试", false, 0);
    setBackgroundView(nodata);
    // Stays hidden until a load shows it with one of the two messages.
    nodata->setHidden(true);
    registerNibForCellReuseIdentifier(MMReleaseTableViewCell::interfaceName, MMReleaseTableViewCell::interfaceName);
}

void MMReleaseTableView::setupRefresh()
{
    installPagedRefresh(*this, std::weak_ptr<MMReleaseTableView>(std::static_pointer_cast<MMReleaseTableView>(sharedView())),
        &MMReleaseTableView::pages_, &MMReleaseTableView::loadPage);
}

void MMReleaseTableView::beginReload()
{
    reloadThroughHeader(refreshHeader(), [this] { loadPage(pages_.beginReload()); });
}

RequestParameters MMReleaseTableView::pageParameters(const std::string& status, int page,
    const MMReleaseViewModel* filter)
{
    const JSON none = JSON::null();
    // Without a view model, the days and the search text go empty, isIndemnity goes as 0 and each
    // id goes as filterId of null. businessType is always sent as the text "-1".
    return {
        { "status", status },
        { "pageIndex", page },
        { "isHistory", 0 },
        { "startTime", filter ? dayTime(filter->start, "00:00:00") : std::string() },
        { "endTime", filter ? dayTime(filter->end, "23:59:59") : std::string() },
        { "gameId", filterId(filter ? filter->gameName : none) },
        { "serverId", filterId(filter ? filter->gameService : none) },
        { "areaId", filterId(filter ? filter->gameArea : none) },
        { "commodityType", filterId(filter ? filter->gameType : none) },
        { "businessType", "-1" },
        { "isIndemnity", filter ? filter->isIndemnity : 0 },
        { "commodityNo", filter ? filter->searchText : std::string() },
    };
}

void MMReleaseTableView::loadPage(PagedListLoader::Ticket ticket)
{
    // The filters are read when each page is requested, so a changed filter applies from the next
    // page on.
    const auto model = viewModel.lock();
    const RequestParameters parameters = pageParameters(status, ticket.page, model.get());
    std::weak_ptr<MMReleaseTableView> weakSelf = std::static_pointer_cast<MMReleaseTableView>(sharedView());
    postWithSession(apiUserCenterUserCommotidyList(), parameters,
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto self = weakSelf.lock())
                self->pageDidLoad(ticket, reply);
        },
        [weakSelf, ticket](const Error&, const std::string&) {
            if (auto self = weakSelf.lock())
                self->pageLoadDidFail(ticket);
        });
}

void MMReleaseTableView::pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply)
{
    // A ticket that finish refuses is dropped without touching the rows or the refresh state.
    if (!pages_.finish(ticket))
        return;
    endPagedRefreshing(*this);
    // accept combines the rows held with the reply's list and page count, and its result's rows
    // replace data as a whole.
    const auto result = pages_.accept(ticket, data, reply["list"], static_cast<int>(reply["totalPage"].intValue()));
    // A later page that cannot join the rows held counts as failed: the rows stay.
    if (!result)
        return;
    showNoMoreData(*this, result->noMoreData);
    // A rows value that is not an array becomes an empty array, so the list has 0 sections.
    data = result->rows.isArray() ? result->rows : JSON::array();
    // The positions selected were of the rows before: a new first page may hold other listings.
    if (ticket.page == 1)
        selectedIndexs.clear();
    // This class's reloadData also reports the selection to the view model.
    reloadData();
    if (data.count() > 0)
        nodata->setHidden(true);
    else
        showNoData(noListingsText);
}

void MMReleaseTableView::pageLoadDidFail(PagedListLoader::Ticket ticket)
{
    if (!pages_.finish(ticket))
        return;
    endPagedRefreshing(*this);
    // Any failed page empties the list under "下拉重试"; the page asked for stays the current one,
    // and a pull-down starts again at page 1.
    showNoData(pullToRetryText);
    // null rather than an empty array; rowCount counts both as 0.
    data = JSON::null();
    selectedIndexs.clear();
    reloadData();
}

void MMReleaseTableView::showNoData(const std::string& title)
{
    nodata->titleLabel->setText(title);
    nodata->setHidden(false);
}

int MMReleaseTableView::rowCount() const
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

bool MMReleaseTableView::isSelected(int row) const
{
    return std::find(selectedIndexs.begin(), selectedIndexs.end(), row) != selectedIndexs.end();
}

void MMReleaseTableView::reportSelection()
{
    // "All" needs at least one selection, so an empty list reports false. With 3 rows and sections
    // 2, 0 and 1 selected, it reports true. A section is never added twice.
    const bool all = !selectedIndexs.empty() && static_cast<int>(selectedIndexs.size()) == rowCount();
    if (auto model = viewModel.lock())
        model->allButtonIsSelect(*this, all);
}

void MMReleaseTableView::reloadData()
{
    // Outside edit mode, no selection survives a reload.
    if (!isEdit)
        selectedIndexs.clear();
    UITableView::reloadData();
    reportSelection();
}

// Operates on one listing, with a loading indicator on the key window. On success it asks the view
// model to reload tabs 0 to 2, not only this list. On failure it shows the server's message.
void MMReleaseTableView::operCommodity(int type, const JSON& row)
{
    auto window = UIApplication::shared().keyWindow();
    if (window)
        showLoading(*window, kWaitingText);
    // The window is held weakly, so the callbacks hide the loading only on a window that still
    // exists.
    std::weak_ptr<UIWindow> weakWindow = window;
    std::weak_ptr<MMReleaseTableView> weakSelf = std::static_pointer_cast<MMReleaseTableView>(sharedView());
    postWithSession(apiUserCenterOperCommoditys(), { { "commodityNoList", row["commodityNo"].stringValue() }, { "type", type } },
        [weakSelf, weakWindow](const JSON&, const std::string&) {
            if (auto shown = weakWindow.lock())
                hideLoading(*shown);
            auto self = weakSelf.lock();
            if (auto model = self ? self->viewModel.lock() : nullptr)
                model->refreshFirstLists();
        },
        [weakWindow](const Error&, const std::string& message) {
            if (auto shown = weakWindow.lock()) {
                hideLoading(*shown);
                showMessage(*shown, message);
            }
        });
}

int MMReleaseTableView::numberOfSectionsInTableView(UITableView&)
{
    // Each listing is its own section (with a 10-point header), so an index path's section is the
    // index of the listing in data.
    return rowCount();
}

int MMReleaseTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return 1;
}

std::shared_ptr<UITableViewCell> MMReleaseTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMReleaseTableViewCell>(
        tableView.dequeueReusableCell(MMReleaseTableViewCell::interfaceName, indexPath));
    // A dequeued cell that is not a listing card comes back as null.
    if (!cell)
        return cell;
    const int section = indexPath.section;
    cell->model = data[section];
    cell->setupData();
    // The check image shows only in edit mode, and its image follows selectedIndexs.
    if (auto check = cell->chooseImage.lock()) {
        check->setHidden(!isEdit);
        check->setImage(UIImage::named(isSelected(section) ? "xz" : "wxz"));
    }
    std::weak_ptr<MMReleaseViewModel> weakModel = viewModel;
    std::weak_ptr<MMReleaseTableView> weakSelf = std::static_pointer_cast<MMReleaseTableView>(sharedView());
    // The callbacks are set again each time a cell is configured, replacing those from its
    // previous row. They capture only weak references, so a reused cell doesn't keep the list or
    // the view model alive.
    cell->lookCallBack = [weakModel](const JSON& row) {
        if (auto model = weakModel.lock())
            model->loadTradingOrders(row);
    };
    // Single operations go through this list's operCommodity; the other callbacks go to the view
    // model.
    cell->operCallBack = [weakSelf](const JSON& row, int type) {
        if (auto self = weakSelf.lock())
            self->operCommodity(type, row);
    };
    cell->editCallBack = [weakModel](const JSON& row) {
        if (auto model = weakModel.lock())
            model->modify(row);
    };
    cell->reEditCallBack = [weakModel](const JSON& row) {
        if (auto model = weakModel.lock())
            model->reEdit(row);
    };
    return cell;
}

CGFloat MMReleaseTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath&)
{
    return MMReleaseTableViewCell::rowHeight;
}

CGFloat MMReleaseTableView::tableViewHeightForHeaderInSection(UITableView&, int)
{
    return 10;
}

CGFloat MMReleaseTableView::tableViewHeightForFooterInSection(UITableView&, int)
{
    return 0.1;
}

void MMReleaseTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    const int section = indexPath.section;
    if (!isEdit) {
        if (auto model = viewModel.lock())
            model->openDetail(data[section]);
        return;
    }
    // Toggles the section; the order of selection is kept and becomes the order of the numbers in
    // a bulk request.
    if (auto found = std::find(selectedIndexs.begin(), selectedIndexs.end(), section); found != selectedIndexs.end())
        selectedIndexs.erase(found);
    else
        selectedIndexs.push_back(section);
    // Only the tapped row is redrawn, without going through reloadData, so the selection is
    // reported separately just after.
    reloadRowsAtIndexPaths({ IndexPath::forRow(0, section) }, UITableViewRowAnimation::None);
    reportSelection();
}
