#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Buy/MMProductListActions.h"
#include "app/Class/Buy/ProductFilterRules.h"
#include "app/Class/Buy/ProductListQuery.h"
#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UISearchBarDelegate.h"

class MMNoDataView;
class MMProductListAlertWindow;
class MMProductListAreaAlertWindow;
class MMProductListFliterAlertWindow;
class MMProductListViewController;
class UIView;

// The goods list of one game, goods type, area and server: its query, paging, sort menu, filter
// screen, search and empty state. The normal list and the search list keep their own rows and
// pages; isSearch decides which one requests use and which rows the table shows. Every reply is
// matched to the request it answers and dropped when that list has been reloaded or left since,
// so a slow reply never overwrites newer rows or lands in the other list.
//
// The opener sets the four inputs (JSON rows with "id" and "name"; "-1" as the id of any area or
// any server) before the screen shows. Adverts, retail rows, row actions and the pickers are the
// MMProductListActions handler's. Main thread only.
class MMProductListViewModel : public UISearchBarDelegate, public std::enable_shared_from_this<MMProductListViewModel> {
public:
    std::shared_ptr<MMNoDataView> nodataView;
    rx::Variable<JSON> productDatas { JSON::null() };
    rx::Variable<JSON> searchDatas { JSON::null() };
    rx::Variable<JSON> shopList { JSON::null() };
    std::weak_ptr<MMProductListViewController> vc;
    rx::Variable<JSON> gameName { JSON::null() };
    rx::Variable<JSON> gameType { JSON::null() };
    rx::Variable<JSON> gameArea { JSON::null() };
    rx::Variable<JSON> gameService { JSON::null() };
    // Whether the sort menu offers the unit-price sort (the service says so with each page 1).
    bool isShowPriceSort = true;
    JSON advs = JSON::null();
    JSON pricesData = productSortRows();
    JSON o = defaultSortRow();
    // The filter screen's choices: trade type, price bounds as typed, filter string, the chosen
    // option values and service names (kept to reopen it) and the services' query keys.
    JSON b = JSON::null();
    std::string low;
    std::string high;
    std::string sx;
    std::optional<OptionChoices> sxData;
    std::optional<std::vector<std::string>> filterData;
    std::optional<ServiceMap> filter;
    rx::Variable<std::string> searchText { std::string() };
    bool isSearch = false;
    // The open list picker (sort menu, goods types) and area picker, until they answer.
    std::shared_ptr<MMProductListAlertWindow> alert;
    std::shared_ptr<MMProductListAreaAlertWindow> areaAlert;
    // The filter sheet, for a list that shows it; this list filters through its filter screen.
    std::shared_ptr<MMProductListFliterAlertWindow> fliterAlert;
    // Adverts, retail rows, row actions and pickers: the installed handler once bindScreen ran.
    std::shared_ptr<MMProductListActions> actions = std::make_shared<MMProductListActions>();

    static constexpr const char* waitingText = "请稍等...";
    static constexpr const char* emptyTitle = "暂无数据";
    static constexpr const char* failedTitle = "获取失败,点击重试";

    // The page of the latest request of the normal list and of the search list.
    int pageIndex() const { return productPages_.page(); }
    int searchPageIndex() const { return searchPages_.page(); }
    // The query the next request of the list in force sends.
    ProductListQuery currentQuery() const;

    // Wires the view model to its screen (`vc`): refresh controls, inputs, search, table callbacks.
    void bindScreen();
    void setupRefresh();
    // Sends the request for the latest page of the list in force.
    void loadProductList();
    // Reloads page 1 of the list in force through the table's refresh header.
    void reloadList();
    // The same after a new sort, filter, goods type, area or server: both lists start again from
    // page 1 (the normal list's page restarts even while a search is on show).
    void reloadForChangedChoice();
    void applyUnitPriceSwitch(bool shown);
    void showNoDataView(bool show, const std::string& title, std::function<void()> retry);

    // The filter bar's buttons.
    void showType();
    void showArea();
    void showPrice();
    void showFliter();
    // What the filter screen hands back.
    void applyFilterResult(const ProductFilterResult& result);
    // The sort menu's answer.
    void applySortChoice(bool done, const JSON& row);

    void loadAdvertisements();
    void loadRetailTop();

    void searchBarSearchButtonClicked(UISearchBar& searchBar) override;

private:
    PagedListLoader& pagesInForce() { return isSearch ? searchPages_ : productPages_; }
    void loadPage(PagedListLoader::Ticket ticket, bool search);
    void handlePage(PagedListLoader::Ticket ticket, bool search, const JSON& data);
    void handleFailure(PagedListLoader::Ticket ticket, bool search, const std::string& message);
    // A reply to a request that no longer counts: the controls stop once nothing else is awaited.
    void handleStaleReply();
    void searchTextDidChange(const std::string& text);
    void endRefreshing();
    void hideLoadingHUD();
    void resignSearch();
    std::shared_ptr<UIView> screenView() const;
    void bindInputs();
    void bindTableCallbacks();

    PagedListLoader productPages_;
    PagedListLoader searchPages_;
};
