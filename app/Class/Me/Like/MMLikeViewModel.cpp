#include "app/Class/Me/Like/MMLikeViewModel.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/ProductFavorites.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Like/MMLikeTableView.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/PagedListRefresh.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"

std::shared_ptr<UIView> MMLikeViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMLikeViewModel::setup()
{
    auto screen = vc.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (!table || !screen->rightButton)
        return;
    guest_ = !KSMMApp::shared().isLogin.value();
    auto self = shared_from_this();
    bag_.insert(table->delSingal.subscribeWeak(self, [](MMLikeViewModel& model, const std::pair<JSON, int>& removal) {
        model.removeFavorite(removal.first, removal.second);
    }));
    bag_.insert(screen->rightButton->tap().subscribeWeak(
        self, [](MMLikeViewModel& model, const rx::Unit&) { model.confirmClear(); }));
    bag_.insert(table->clickCallBack.subscribeWeak(self, [](MMLikeViewModel& model, int index) { model.openDetail(index); }));
    if (!guest_)
        setupRefresh();
}

void MMLikeViewModel::setupRefresh()
{
    auto screen = vc.lock();
    if (auto table = screen ? screen->tableView.lock() : nullptr)
        installPagedRefresh(*table, weak_from_this(), &MMLikeViewModel::pages_, &MMLikeViewModel::loadPage);
}

void MMLikeViewModel::loadPage(PagedListLoader::Ticket ticket)
{
    std::weak_ptr<MMLikeViewModel> weakSelf = weak_from_this();
    getWithSession(apiAppMyFavoriteGetMyFavoriteList(), { { "PageIndex", ticket.page }, { "PageSize", pageSize } },
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto model = weakSelf.lock())
                model->pageDidLoad(ticket, reply);
        },
        [weakSelf, ticket](const Error&, const std::string& message) {
            if (auto model = weakSelf.lock())
                model->pageDidFail(ticket, message);
        });
}

void MMLikeViewModel::pageDidLoad(PagedListLoader::Ticket ticket, const JSON& reply)
{
    if (!pages_.finish(ticket))
        return;
    endRefreshing();
    const auto result = pages_.accept(ticket, data, reply["list"], static_cast<int>(reply["totalPage"].intValue()));
    if (!result)
        return;
    showRows(result->rows.isArray() ? result->rows : JSON::array());
    auto screen = vc.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (auto footer = table ? table->refreshFooter() : nullptr) {
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
}

void MMLikeViewModel::pageDidFail(PagedListLoader::Ticket ticket, const std::string& message)
{
    if (!pages_.finish(ticket))
        return;
    pages_.fail(ticket);
    endRefreshing();
    if (auto view = screenView())
        showMessage(*view, message, 1.0);
}

void MMLikeViewModel::endRefreshing() const
{
    auto screen = vc.lock();
    if (auto table = screen ? screen->tableView.lock() : nullptr)
        endPagedRefreshing(*table);
}

void MMLikeViewModel::showRows(const JSON& rows)
{
    data = rows;
    auto screen = vc.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (!table)
        return;
    table->data = data;
    table->reloadData();
}

void MMLikeViewModel::loadGuestFavorites()
{
    const std::string numbers = guestFavoriteListString();
    if (numbers.empty())
        return;
    std::weak_ptr<MMLikeViewModel> weakSelf = weak_from_this();
    postShowingProgress(screenView(),
        appendingQuery(apiAppMyFavoriteGetMyFavoriteListNoUserID(), { { "commodityNo", numbers } }),
        { { "commodityNo", numbers } }, [weakSelf](const JSON& reply) {
            auto model = weakSelf.lock();
            if (!model)
                return;
            const JSON rows = reply["list"];
            model->showRows(rows.isArray() ? rows : JSON::array());
        });
}

void MMLikeViewModel::removeFavorite(const JSON& row, int index)
{
    const std::string commodityNo = row["commodityNo"].stringValue();
    if (!guest_) {
        deleteFavorite(removeOne, commodityNo, index);
        return;
    }
    removeRow(index);
    // Only ever takes the number out: a row whose number is not stored must not add it.
    removeGuestFavorites({ commodityNo });
}

void MMLikeViewModel::deleteFavorite(int type, const std::string& commodityNo, int index)
{
    std::weak_ptr<MMLikeViewModel> weakSelf = weak_from_this();
    if (type == removeOne) {
        removeServerFavorite(vc.lock(), commodityNo, [weakSelf, index] {
            if (auto model = weakSelf.lock())
                model->removeRow(index);
        });
        return;
    }
    removeAllServerFavorites(vc.lock(), [weakSelf] {
        if (auto model = weakSelf.lock())
            model->showRows(JSON::null());
    });
}

void MMLikeViewModel::removeRow(int index)
{
    if (!data.isArray() || index < 0 || static_cast<std::size_t>(index) >= data.count())
        return;
    data.removeAt(static_cast<std::size_t>(index));
    auto screen = vc.lock();
    auto table = screen ? screen->tableView.lock() : nullptr;
    if (!table)
        return;
    table->data = data;
    table->deleteSections({ index }, UITableViewRowAnimation::Left);
}

void MMLikeViewModel::confirmClear()
{
    std::weak_ptr<MMLikeViewModel> weakSelf = weak_from_this();
    MMLoginAlertWindow::show(
        "是否清空所有已收藏的商品",
        [weakSelf](bool done, MMLoginAlertWindow&) {
            auto model = weakSelf.lock();
            if (model && done)
                model->clearFavorites();
        },
        "是", "否", true, false);
}

void MMLikeViewModel::clearFavorites()
{
    if (!guest_) {
        deleteFavorite(removeAll, "", 0);
        return;
    }
    showRows(JSON::null());
    clearGuestFavorites();
}

void MMLikeViewModel::openDetail(int index)
{
    const JSON row = data[index];
    openProductDetail(vc.lock(), row["commodityNo"].stringValue(),
        row["commodityType"].stringValue() == kCommodityTypeGameAccount);
}
