// The operations on listings: bulk and single put on sale, take off sale and delete, a listing's
// orders in trade, its detail and the web pages that modify it or edit it again.
#include "app/Class/Me/Release/MMReleaseViewModel.h"

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMAccountDetailViewModel.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewModel.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Order/MMAccountDetailCenterViewController.h"
#include "app/Class/Me/Order/MMOrderDetailViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UINavigationController.h"

namespace {

// Business types: a game account, and goods sold through the marketplace's orders list.
constexpr std::int64_t accountBusinessType = 5;
// openOrder sends an order of this business type to the sold-orders list rather than to the detail
// of a single order.
constexpr std::int64_t soldOrdersBusinessType = 4;

// The row's flag that allows the operation for a bulk action.
const char* allowingFlag(int type)
{
    // Every type other than putOnSale and takeOffSale checks the delete flag, deleteListing
    // included.
    switch (type) {
    case MMReleaseViewModel::putOnSale:
        return "ifShowShangjia";
    case MMReleaseViewModel::takeOffSale:
        return "ifShowXiajia";
    default:
        return "ifShowShanchu";
    }
}

} // namespace

// Joins the commodityNo of each selected row whose flag for `type` is true, in the order the rows
// were selected, with a comma after each one. For example, if rows 0 and 2 are selected and only
// row 2 (number B) allows the operation, the result is "B,". Rows that don't allow it are skipped
// without notice, so an empty result means no selected row qualified.
std::string MMReleaseViewModel::selectedNumbers(const MMReleaseTableView& list, int type)
{
    std::string numbers;
    for (const int position : list.selectedIndexs) {
        // Expects every selected position to be below the row count. The list clears its selection
        // when its first page loads, when a load fails and when it reloads outside edit mode.
        const JSON row = list.data[static_cast<std::size_t>(position)];
        if (row[allowingFlag(type)].boolValue())
            numbers += row["commodityNo"].stringValue() + ",";
    }
    return numbers;
}

// Shared by the three footer buttons. Without a screen or a current list nothing happens. When no
// selected row allows the operation, the message shows and no request is sent.
void MMReleaseViewModel::bulkOperation(int type, const std::string& emptyMessage)
{
    auto screen = vc.lock();
    auto list = currentTable();
    if (!screen || !list)
        return;
    const std::string numbers = selectedNumbers(*list, type);
    if (numbers.empty()) {
        showMessage(*screen->view(), emptyMessage);
        return;
    }
    // The joined numbers are sent with their trailing comma.
    operCommoditys(type, numbers);
}

void MMReleaseViewModel::bottomSButtonClick() { bulkOperation(putOnSale, "当前所选没有可上架的商品"); }

void MMReleaseViewModel::bottomXButtonClick() { bulkOperation(takeOffSale, "当前所选没有可下架的商品"); }

void MMReleaseViewModel::bottomDeleteButtonClick() { bulkOperation(deleteListing, "当前所选没有可删除的商品"); }

void MMReleaseViewModel::operCommoditys(int type, const std::string& numbers)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // The list the operation was made on, even when the user moves to another tab meanwhile.
    const int tab = index;
    // The view model is held weakly, so a reply that arrives after the view model is freed changes
    // nothing.
    const std::weak_ptr<MMReleaseViewModel> weakSelf = weak_from_this();
    postShowingProgress(screen->view(), apiUserCenterOperCommoditys(), { { "commodityNoList", numbers }, { "type", type } },
        [weakSelf, tab](const JSON&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            if (auto list = self->table(tab)) {
                list->selectedIndexs.clear();
                list->beginReload();
            }
            // Tab 0 (全部) lists every status, so an operation on it also reloads tabs 1 and 2 (上架中
            // and 已上架). An operation on any other tab also reloads tab 0. Tabs 3 and 4 reload here
            // only when they are the tab operated on.
            for (const int other : tab == 0 ? std::vector<int> { 1, 2 } : std::vector<int> { 0 })
                if (auto list = self->table(other))
                    list->beginReload();
        });
}

void MMReleaseViewModel::refreshFirstLists()
{
    // Reloads tabs 0 to 2 where they exist. A single card's operation calls this, so tabs 3 and 4
    // keep their rows.
    for (int tab = 0; tab < 3; ++tab)
        if (auto list = table(tab))
            list->beginReload();
}

// Asks for the listing's orders in trade. A count below 2 opens that order, a count of 2 or more
// opens the sold-orders list, and a failed request also falls back to the sold-orders list.
void MMReleaseViewModel::loadTradingOrders(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const std::weak_ptr<MMReleaseViewModel> weakSelf = weak_from_this();
    postShowingProgress(
        screen->view(), apiUserCenterGetTradingCommodity(), { { "commodityNo", row["commodityNo"].stringValue() } },
        [weakSelf](const JSON& data) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            // A count of 0 also goes to openOrder, which then chooses its screen from whatever
            // businessType the reply holds.
            if (data["orderCount"].intValue() < 2)
                self->openOrder(data);
            else
                self->openSellOrders();
        },
        {},
        [weakSelf](const std::string&) {
            if (auto self = weakSelf.lock())
                self->openSellOrders();
        });
}

void MMReleaseViewModel::openOrder(const JSON& data)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // Chooses the screen by businessType. Type 4 opens the sold-orders list, type 5 opens the
    // account order center as the seller, and any other type opens the order detail with isBuy
    // false.
    const std::int64_t businessType = data["businessType"].intValue();
    if (businessType == soldOrdersBusinessType) {
        openSellOrders();
        return;
    }
    if (businessType == accountBusinessType) {
        auto progress = std::make_shared<MMAccountDetailCenterViewController>();
        progress->viewModel->orderNo.setValue(data["orderNo"].stringValue());
        progress->viewModel->isSell = true;
        screen->show(progress, nullptr);
        return;
    }
    auto detail = std::make_shared<MMOrderDetailViewController>();
    detail->viewModel->isBuy = false;
    detail->viewModel->orderNo.setValue(data["orderNo"].stringValue());
    screen->show(detail, nullptr);
}

void MMReleaseViewModel::openSellOrders()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto orders = std::make_shared<MMSellOrderViewController>();
    // Opens the orders list on its first tab.
    orders->viewModel->index.setValue(0);
    screen->show(orders, nullptr);
}

void MMReleaseViewModel::openDetail(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const std::string number = row["commodityNo"].stringValue();
    // Type 5 opens the account detail; every other type opens the goods detail. Both are keyed by
    // commodityNo.
    if (row["businessType"].intValue() == accountBusinessType) {
        auto detail = std::make_shared<MMAccountDetailViewController>();
        detail->viewModel->commodityNo.setValue(number);
        screen->show(detail, nullptr);
        return;
    }
    auto detail = std::make_shared<MMProductDetailViewController>();
    detail->viewModel->commodityNo.setValue(number);
    screen->show(detail, nullptr);
}

void MMReleaseViewModel::modify(const JSON& row)
{
    // The modify page gets the listing number as its ID query field.
    openWebPage(appendingQuery(appModifyCommodityAspx(), { { "ID", row["commodityNo"].stringValue() } }), "修改商品信息",
        row);
}

void MMReleaseViewModel::reEdit(const JSON& row)
{
    // The republish page gets the number, game, server and commodity type as the query fields ID,
    // gm, srv and c.
    openWebPage(appendingQuery(appNewGaPublishAspx(), {
                                                          { "ID", row["commodityNo"].stringValue() },
                                                          { "gm", row["game"].stringValue() },
                                                          { "srv", row["server"].stringValue() },
                                                          { "c", row["commodityType"].stringValue() },
                                                      }),
        "重新编辑", row);
}

void MMReleaseViewModel::openWebPage(const std::string& address, const std::string& title, const JSON& row)
{
    auto screen = vc.lock();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Without a screen or a navigation controller, no page opens.
    if (!navigation)
        return;
    auto page = MMSellH5ViewController::create();
    page->path = address;
    // The page's orderNo holds the listing number, not an order number.
    page->orderNo = row["commodityNo"].stringValue();
    page->setTitle(title);
    const std::weak_ptr<MMReleaseViewModel> weakSelf = weak_from_this();
    // The page ends on the listing's goods page: the list then shown loads its first page again.
    page->callBack = [weakSelf] {
        auto self = weakSelf.lock();
        // currentTable is read when the callback runs, so the list that reloads is the tab shown
        // then, which may differ from the tab the page was opened from.
        if (auto list = self ? self->currentTable() : nullptr)
            list->beginReload();
    };
    navigation->pushViewController(page, true);
}
