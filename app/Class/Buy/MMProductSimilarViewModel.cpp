#include "app/Class/Buy/MMProductSimilarViewModel.h"

#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarTableView.h"
#include "app/Class/Buy/MMProductSimilarView.h"
#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Class/Buy/ProductFavorites.h"
#include "app/Class/Buy/ProductImageBrowserHost.h"
#include "app/Class/Buy/ProductMenuPresenter.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/RefreshReload.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

MMProductSimilarViewModel::MMProductSimilarViewModel()
    : browser_(std::make_shared<ProductImageBrowserHost>())
{
}

std::shared_ptr<MMProductListWindow> MMProductSimilarViewModel::productImageAlert() const
{
    return browser_->productImageAlert();
}

std::shared_ptr<UIView> MMProductSimilarViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMProductSimilarViewModel::showMessage(const std::string& text) const
{
    if (auto view = screenView())
        ::showMessage(*view, text, 1.0);
}

std::string MMProductSimilarViewModel::optionString(const std::vector<JSON>& options)
{
    std::string text;
    for (const auto& option : options) {
        if (!text.empty())
            text += "-";
        text += option["itemId"].stringValue() + "a" + option["optionValue"].stringValue();
    }
    return text;
}

bool MMProductSimilarViewModel::isOptionSelected(const JSON& option) const
{
    return std::find(selectedFliter.begin(), selectedFliter.end(), option) != selectedFliter.end();
}

void MMProductSimilarViewModel::setup()
{
    auto screen = vc.lock();
    if (!screen || !screen->tableView)
        return;
    auto self = shared_from_this();
    setupRefresh();
    auto& bag = rx::appSubscriptionBag();
    bag.insert(data.bind(screen->tableView->data));
    bag.insert(model.subscribeWeak(self, [](MMProductSimilarViewModel& owner, const JSON& row) { owner.modelDidChange(row); }));
    bag.insert(screen->tableView->clickSingal.subscribeWeak(self,
        [](MMProductSimilarViewModel& owner, const JSON& row) { owner.openDetail(row); }));
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = self;
    if (auto tags = screen->prouctView ? screen->prouctView->tagView.lock() : nullptr) {
        tags->collectionView->layoutCell = [weakSelf](const std::shared_ptr<MMTagsCollectionViewCell>& cell,
                                               const IndexPath& indexPath) {
            if (auto owner = weakSelf.lock())
                owner->layoutOptionTag(cell, indexPath);
        };
        tags->collectionView->cellClick = [weakSelf](const IndexPath& indexPath) {
            if (auto owner = weakSelf.lock())
                owner->toggleOption(indexPath);
        };
    }
    screen->tableView->longCallBack = [weakSelf](int row) {
        if (auto owner = weakSelf.lock())
            owner->showMenu(row);
    };
    screen->tableView->productImageCallBack = [weakSelf](int row) {
        if (auto owner = weakSelf.lock())
            owner->showImages(row);
    };
}

void MMProductSimilarViewModel::setupRefresh()
{
    auto screen = vc.lock();
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    screen->tableView->setRefreshHeader(RefreshHeader::create([weakSelf] {
        if (auto owner = weakSelf.lock())
            owner->loadSimilarList(owner->pages_.beginReload());
    }));
    screen->tableView->setRefreshFooter(RefreshFooter::create([weakSelf] {
        if (auto owner = weakSelf.lock())
            owner->loadSimilarList(owner->pages_.beginNextPage());
    }));
}

void MMProductSimilarViewModel::modelDidChange(const JSON& row)
{
    auto screen = vc.lock();
    auto card = screen ? screen->prouctView : nullptr;
    if (auto tags = card ? card->tagView.lock() : nullptr)
        tags->data.accept(row["optionList"]);
    if (card)
        card->setModel(row);
    loadItemInfo();
}

void MMProductSimilarViewModel::loadItemInfo()
{
    std::weak_ptr<UIView> view = screenView();
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    postWithSession(apiCommodityCommodityInfo(), { { "commodityNo", model.value()["commodityNo"].stringValue() } },
        [weakSelf](const JSON& record, const std::string&) {
            if (auto owner = weakSelf.lock())
                owner->itemInfoDidLoad(record);
        },
        [view](const Error&, const std::string&) {
            if (auto shown = view.lock()) {
                hideLoading(*shown);
                ::showMessage(*shown, "获取信息失败", 1.0);
            }
        });
}

void MMProductSimilarViewModel::itemInfoDidLoad(const JSON& record)
{
    optinList = record["optionList"];
    selectedFliter = optinList.arrayValue();
    auto screen = vc.lock();
    auto card = screen ? screen->prouctView : nullptr;
    if (auto tags = card ? card->tagView.lock() : nullptr)
        tags->data.accept(optinList);
    if (auto view = screenView())
        hideLoading(*view);
    loadSimilarList(pages_.beginReload());
}

void MMProductSimilarViewModel::loadSimilarList(PagedListLoader::Ticket ticket)
{
    const RequestParameters parameters {
        { "gm", gameName.value()["id"].stringValue() },
        { "area", gameArea.value()["id"].stringValue() },
        { "srv", gameService.value()["id"].stringValue() },
        { "c", gameType.value()["id"].stringValue() },
        { "likePrice", model.value()["price"].stringValue() },
        { "price", "" },
        { "b", "" },
        { "key", "" },
        { "o", "" },
        { "sx", optionString(selectedFliter) },
        { "p", ticket.page },
        { "ps", pageSize },
    };
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    getWithSession(apiCommodityGetCommodityList(), parameters,
        [weakSelf, ticket](const JSON& reply, const std::string&) {
            if (auto owner = weakSelf.lock())
                owner->similarListDidLoad(ticket, reply);
        },
        [weakSelf, ticket](const Error&, const std::string& message) {
            if (auto owner = weakSelf.lock())
                owner->similarListDidFail(ticket, message);
        });
}

void MMProductSimilarViewModel::similarListDidLoad(PagedListLoader::Ticket ticket, const JSON& reply)
{
    if (!pages_.finish(ticket))
        return;
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    const auto result = pages_.accept(ticket, data.value(), reply["list"], static_cast<int>(reply["totalPage"].intValue()));
    endRefreshing();
    if (!result)
        return;
    if (auto footer = table ? table->refreshFooter() : nullptr) {
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
    data.accept(result->rows.isArray() ? result->rows : JSON::array());
}

void MMProductSimilarViewModel::similarListDidFail(PagedListLoader::Ticket ticket, const std::string& message)
{
    if (!pages_.finish(ticket))
        return;
    pages_.fail(ticket);
    if (auto view = screenView())
        hideLoading(*view);
    showMessage(message);
    endRefreshing();
}

void MMProductSimilarViewModel::endRefreshing() const
{
    auto screen = vc.lock();
    auto table = screen ? screen->tableView : nullptr;
    if (!table)
        return;
    if (auto header = table->refreshHeader())
        header->endRefreshing();
    if (auto footer = table->refreshFooter())
        footer->endRefreshing();
}

void MMProductSimilarViewModel::layoutOptionTag(const std::shared_ptr<MMTagsCollectionViewCell>& cell,
    const IndexPath& indexPath)
{
    if (!cell)
        return;
    const bool selected = isOptionSelected(optinList[indexPath.item()]);
    const UIColor& color = selected ? kThemeBlueColor() : kTextMediumColor();
    cell->layer().setBorderColor(color);
    cell->layer().setBorderWidth(1);
    cell->titleLabel->setTextColor(color);
    cell->imageView->setHidden(!selected);
}

void MMProductSimilarViewModel::toggleOption(const IndexPath& indexPath)
{
    const JSON option = optinList[indexPath.item()];
    if (!option.exists())
        return;
    const auto found = std::find(selectedFliter.begin(), selectedFliter.end(), option);
    if (found != selectedFliter.end())
        selectedFliter.erase(found);
    else
        selectedFliter.push_back(option);
    reloadTags();
    auto screen = vc.lock();
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    reloadThroughHeader(screen && screen->tableView ? screen->tableView->refreshHeader() : nullptr, [weakSelf] {
        if (auto owner = weakSelf.lock())
            owner->loadSimilarList(owner->pages_.beginReload());
    });
}

void MMProductSimilarViewModel::reloadTags() const
{
    auto screen = vc.lock();
    auto card = screen ? screen->prouctView : nullptr;
    if (auto tags = card ? card->tagView.lock() : nullptr)
        tags->collectionView->reloadData();
}

void MMProductSimilarViewModel::openDetail(const JSON& row)
{
    trackEvent("KS630_Product_Open_Detail");
    openProductDetail(vc.lock(), row["commodityNo"].stringValue(), isGameAccountType(gameType.value()));
}

void MMProductSimilarViewModel::showMenu(int row)
{
    auto screen = vc.lock();
    if (!screen || !screen->tableView)
        return;
    const JSON menu = JSON::object({
        { "isShowFavorite", 1 },
        { "isShowPicture", 1 },
        { "images", data.value()[row]["images"].stringValue() },
    });
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    presentProductMenu(*screen->tableView, IndexPath::forRow(row, 0), menu, isGameAccountType(gameType.value()),
        [weakSelf, row](int choice) {
            if (auto owner = weakSelf.lock())
                owner->menuDidChoose(choice, row);
        });
}

void MMProductSimilarViewModel::menuDidChoose(int choice, int row)
{
    if (choice == 4) {
        showImages(row);
    } else if (choice == 2) {
        favoriteRow(row);
        trackEvent("KS630_Product_Menu_Like");
    }
}

void MMProductSimilarViewModel::favoriteRow(int index)
{
    favoriteProduct(vc.lock(), data.value()[index]);
}

void MMProductSimilarViewModel::showImages(int row)
{
    auto screen = vc.lock();
    std::weak_ptr<MMProductSimilarTableView> weakTable = screen ? screen->tableView : nullptr;
    std::weak_ptr<MMProductSimilarViewModel> weakSelf = weak_from_this();
    ProductImageBrowserHost::List list;
    list.rows = [weakSelf] {
        auto owner = weakSelf.lock();
        return owner ? owner->data.value() : JSON::null();
    };
    list.rowChanges = data;
    list.footer = [weakTable] {
        auto table = weakTable.lock();
        return table ? table->refreshFooter() : nullptr;
    };
    list.openDetail = [weakSelf](int index) {
        if (auto owner = weakSelf.lock())
            owner->openDetail(owner->data.value()[index]);
    };
    browser_->open(row, std::move(list));
}
