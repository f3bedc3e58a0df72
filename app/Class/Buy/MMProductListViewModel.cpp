#include "app/Class/Buy/MMProductListViewModel.h"

#include "app/Class/Alert/MMProductListAlertWindow.h"
#include "app/Class/Buy/MMProductFliterViewController.h"
#include "app/Class/Buy/MMProductFliterViewModel.h"
#include "app/Class/Buy/MMProductListActions.h"
#include "app/Class/Buy/MMProductListFilterView.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMImageButton.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/RefreshReload.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISearchBar.h"

namespace {

void setButtonTitle(const std::shared_ptr<MMImageButton>& button, const std::string& title)
{
    if (button && button->titleLabel)
        button->titleLabel->setText(title);
}

} // namespace

ProductListQuery MMProductListViewModel::currentQuery() const
{
    ProductListQuery query;
    query.gameId = gameName.value()["id"].stringValue();
    query.areaId = gameArea.value()["id"].stringValue();
    query.serverId = gameService.value()["id"].stringValue();
    query.typeId = gameType.value()["id"].stringValue();
    query.price = ProductListQuery::priceRange(low, high);
    query.tradeType = b["optionValue"].stringValue();
    auto screen = vc.lock();
    if (isSearch && screen && screen->searchBar)
        query.key = screen->searchBar->text();
    query.sort = o["id"].stringValue();
    query.sx = sx;
    query.filter = filter.value_or(ServiceMap {});
    return query;
}

void MMProductListViewModel::bindScreen()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    actions = MMProductListActions::make(shared_from_this());
    setupRefresh();
    bindInputs();
    bindTableCallbacks();
}

void MMProductListViewModel::bindInputs()
{
    auto screen = vc.lock();
    auto& bag = rx::appSubscriptionBag();
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    if (screen->rightButton)
        bag.insert(screen->rightButton->tap().subscribeWeak(weakSelf,
            [](MMProductListViewModel& model, const rx::Unit&) { model.actions->showRightMenu(); }));
    if (screen->closeButton)
        bag.insert(screen->closeButton->tap().subscribeWeak(weakSelf, [](MMProductListViewModel& model, const rx::Unit&) {
            if (auto list = model.vc.lock(); list && list->flexdBackView)
                list->flexdBackView->setHidden(true);
        }));
    bag.insert(gameArea.skip(1).subscribeWeak(weakSelf,
        [](MMProductListViewModel& model, const JSON&) { model.gameService.setValue(JSON::null()); }));
    if (screen->searchBar)
        bag.insert(screen->searchBar->rxText().subscribeWeak(weakSelf,
            [](MMProductListViewModel& model, const std::string& text) { model.searchText.setValue(text); }));
    bag.insert(searchText.skip(1).subscribeWeak(weakSelf,
        [](MMProductListViewModel& model, const std::string& text) { model.searchTextDidChange(text); }));
    bag.insert(gameType.skip(1).subscribeWeak(weakSelf, [](MMProductListViewModel& model, const JSON& type) {
        if (auto list = model.vc.lock(); list && list->filterView)
            setButtonTitle(list->filterView->typeButton, type["name"].stringValue());
        model.loadAdvertisements();
    }));
    if (screen->tableView)
        bag.insert(gameType.bind(screen->tableView->gameType));
    bag.insert(gameService.skip(1).subscribeWeak(weakSelf, [](MMProductListViewModel& model, const JSON& server) {
        model.loadRetailTop();
        if (auto list = model.vc.lock(); list && list->filterView)
            setButtonTitle(list->filterView->serviceButton, server["name"].stringValue());
    }));
}

void MMProductListViewModel::bindTableCallbacks()
{
    auto screen = vc.lock();
    auto table = screen->tableView;
    if (!table)
        return;
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    table->callBack = [weakSelf](const JSON& row) {
        if (auto model = weakSelf.lock())
            model->actions->openProduct(row);
    };
    table->shopCallBack = [weakSelf](const JSON& row) {
        if (auto model = weakSelf.lock())
            model->actions->buyRetail(row);
    };
    table->longCallBack = [weakSelf](int index) {
        if (auto model = weakSelf.lock())
            model->actions->showProductMenu(index);
    };
    table->productImageCallBack = [weakSelf](int index) {
        if (auto model = weakSelf.lock())
            model->actions->showProductImages(index);
    };
    table->scrollCallBack = [weakSelf] {
        if (auto model = weakSelf.lock())
            model->resignSearch();
    };
}

void MMProductListViewModel::setupRefresh()
{
    auto screen = vc.lock();
    if (!screen || !screen->tableView)
        return;
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    screen->tableView->setRefreshHeader(RefreshHeader::create([weakSelf] {
        if (auto model = weakSelf.lock())
            model->loadPage(model->pagesInForce().beginReload(), model->isSearch);
    }));
    screen->tableView->setRefreshFooter(RefreshFooter::create([weakSelf] {
        if (auto model = weakSelf.lock())
            model->loadPage(model->pagesInForce().beginNextPage(), model->isSearch);
    }));
}

void MMProductListViewModel::loadProductList()
{
    loadPage(pagesInForce().beginCurrentPage(), isSearch);
}

void MMProductListViewModel::reloadList()
{
    auto screen = vc.lock();
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    reloadThroughHeader(screen && screen->tableView ? screen->tableView->refreshHeader() : nullptr, [weakSelf] {
        if (auto model = weakSelf.lock())
            model->loadPage(model->pagesInForce().beginReload(), model->isSearch);
    });
}

void MMProductListViewModel::reloadForChangedChoice()
{
    // The reload asks for page 1 of the list in force; during a search the normal list's next
    // request starts from page 1 as well, since its rows were of the earlier choice.
    if (isSearch)
        productPages_.restartAtFirstPage();
    reloadList();
}

void MMProductListViewModel::loadPage(PagedListLoader::Ticket ticket, bool search)
{
    if (auto view = screenView())
        showLoading(*view, waitingText);
    const auto parameters = currentQuery().parameters(ticket.page);
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    const auto& session = KSMMApp::shared();
    getRequest(
        apiCommodityGetCommodityList(), parameters,
        [weakSelf, ticket, search](const JSON& data, const std::string&) {
            if (auto model = weakSelf.lock())
                model->handlePage(ticket, search, data);
        },
        [weakSelf, ticket, search](const Error&, const std::string& message) {
            if (auto model = weakSelf.lock())
                model->handleFailure(ticket, search, message);
        },
        session.token.value(), session.requestSignature());
}

void MMProductListViewModel::handlePage(PagedListLoader::Ticket ticket, bool search, const JSON& data)
{
    auto& pages = search ? searchPages_ : productPages_;
    if (!pages.finish(ticket)) {
        handleStaleReply();
        return;
    }
    hideLoadingHUD();
    const bool inForce = search == isSearch;
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    if (inForce)
        endRefreshing();
    const JSON list = data["list"];
    const int totalPage = static_cast<int>(data["totalPage"].intValue());
    auto& rows = search ? searchDatas : productDatas;
    auto result = pages.accept(ticket, rows.value(), list, totalPage);
    if (!result)
        return;
    rows.setValue(result->rows);
    if (!inForce || !table)
        return;
    if (auto footer = table->refreshFooter()) {
        // A new page 1 may have more to load even when the list it replaces had ended.
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else if (ticket.page == 1)
            footer->resetNoMoreData();
    }
    table->datas.setValue(result->rows);
    if (ticket.page != 1)
        return;
    applyUnitPriceSwitch(data["isShowDanjia"].boolValue());
    if (table->datas.value().count() == 0)
        showNoDataView(true, emptyTitle, {});
    else
        showNoDataView(false, {}, {});
}

void MMProductListViewModel::handleFailure(PagedListLoader::Ticket ticket, bool search, const std::string& message)
{
    auto& pages = search ? searchPages_ : productPages_;
    if (!pages.finish(ticket)) {
        handleStaleReply();
        return;
    }
    pages.fail(ticket);
    hideLoadingHUD();
    if (auto view = screenView())
        showMessage(*view, message);
    if (search != isSearch)
        return;
    endRefreshing();
    auto screen = vc.lock();
    if (screen && screen->tableView && screen->tableView->datas.value().count() == 0) {
        std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
        showNoDataView(true, failedTitle, [weakSelf] {
            if (auto model = weakSelf.lock()) {
                model->loadRetailTop();
                model->loadProductList();
            }
        });
    }
}

void MMProductListViewModel::handleStaleReply()
{
    hideLoadingHUD();
    if (!pagesInForce().isLoading())
        endRefreshing();
}

void MMProductListViewModel::applyUnitPriceSwitch(bool shown)
{
    isShowPriceSort = shown;
    if (shown || o["id"].intValue() != kUnitPriceSortCode)
        return;
    o = defaultSortRow();
    if (auto screen = vc.lock(); screen && screen->filterView)
        setButtonTitle(screen->filterView->priceButton, o["name"].stringValue());
}

void MMProductListViewModel::showNoDataView(bool show, const std::string& title, std::function<void()> retry)
{
    if (!nodataView)
        return;
    if (!show) {
        nodataView->setHidden(true);
        return;
    }
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    const bool tableHasRows = table && (table->datas.value().count() > 0 || table->shops.value().count() > 0);
    if (tableHasRows || shopList.value().count() > 0 || productDatas.value().count() > 0)
        return;
    nodataView->setHidden(false);
    if (nodataView->titleLabel)
        nodataView->titleLabel->setText(title);
    nodataView->callBack = std::move(retry);
}

void MMProductListViewModel::showType()
{
    resignSearch();
    actions->showType();
}

void MMProductListViewModel::showArea()
{
    resignSearch();
    actions->showArea();
}

void MMProductListViewModel::showPrice()
{
    resignSearch();
    auto screen = vc.lock();
    if (screen && screen->filterView && screen->filterView->priceButton)
        screen->filterView->priceButton->setSelected(true);
    JSON rows = JSON::array();
    for (std::size_t index = 0; index < pricesData.count(); ++index) {
        if (index == 1 && !isShowPriceSort)
            continue;
        rows.append(pricesData[index]);
    }
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    alert = MMProductListAlertWindow::show(
        [weakSelf](bool done, const JSON& row) {
            if (auto model = weakSelf.lock())
                model->applySortChoice(done, row);
        },
        rows, o, false);
}

void MMProductListViewModel::applySortChoice(bool done, const JSON& row)
{
    auto screen = vc.lock();
    if (screen && screen->filterView && screen->filterView->priceButton)
        screen->filterView->priceButton->setSelected(false);
    alert.reset();
    if (!done)
        return;
    o = row;
    if (screen && screen->filterView)
        setButtonTitle(screen->filterView->priceButton, row["name"].stringValue());
    reloadForChangedChoice();
    trackEventWithAttributes("KS630_Product_Price_Update", JSON::object({ { "sort", row["name"].stringValue() } }));
}

void MMProductListViewModel::showFliter()
{
    resignSearch();
    auto screen = vc.lock();
    if (!screen)
        return;
    auto filterScreen = MMProductFliterViewController::create();
    auto& model = *filterScreen->viewModel;
    model.gameId = gameName.value()["id"].stringValue();
    model.gameService = gameService.value()["id"].stringValue();
    model.gameArea = gameArea.value()["id"].stringValue();
    model.gameTypeId.setValue(gameType.value()["id"].stringValue());
    model.lowPrice.setValue(low);
    model.highPrice.setValue(high);
    model.b = b;
    model.sxData = sxData;
    model.selectedFliter = filterData;
    screen->show(filterScreen, nullptr);
    std::weak_ptr<MMProductListViewModel> weakSelf = weak_from_this();
    model.callBack = [weakSelf](const ProductFilterResult& result) {
        if (auto list = weakSelf.lock())
            list->applyFilterResult(result);
    };
    trackEvent("KS630_Product_Open_Filter");
}

void MMProductListViewModel::applyFilterResult(const ProductFilterResult& result)
{
    if (!result.changed)
        return;
    low = result.low;
    high = result.high;
    b = result.tradeType;
    sx = result.sx;
    sxData = result.sxData;
    filter = result.services;
    filterData = result.serviceNames;
    reloadForChangedChoice();
    trackEvent("KS630_Product_Filter_Done");
}

void MMProductListViewModel::loadAdvertisements()
{
    if (actions)
        actions->loadAdvertisements();
}

void MMProductListViewModel::loadRetailTop()
{
    if (actions)
        actions->loadRetailTop();
}

void MMProductListViewModel::searchBarSearchButtonClicked(UISearchBar&)
{
    isSearch = true;
    resignSearch();
    reloadList();
    trackEventWithAttributes("KS630_Product_List_Search", JSON::object({ { "text", searchText.value() } }));
}

void MMProductListViewModel::searchTextDidChange(const std::string& text)
{
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    if (!text.empty()) {
        isSearch = true;
    } else if (isSearch) {
        isSearch = false;
        // The search's replies still on their way answer a search that is over.
        searchPages_.invalidate();
        if (!productPages_.isLoading())
            endRefreshing();
        if (table)
            table->datas.setValue(productDatas.value());
    }
    if (table && table->refreshFooter())
        table->refreshFooter()->resetNoMoreData();
}

void MMProductListViewModel::endRefreshing()
{
    auto screen = vc.lock();
    if (!screen || !screen->tableView)
        return;
    if (auto header = screen->tableView->refreshHeader())
        header->endRefreshing();
    if (auto footer = screen->tableView->refreshFooter())
        footer->endRefreshing();
}

void MMProductListViewModel::hideLoadingHUD()
{
    if (productPages_.isLoading() || searchPages_.isLoading())
        return;
    if (auto view = screenView())
        hideLoading(*view);
}

void MMProductListViewModel::resignSearch()
{
    if (auto screen = vc.lock(); screen && screen->searchBar)
        screen->searchBar->resignFirstResponder();
}

std::shared_ptr<UIView> MMProductListViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->view() : nullptr;
}
