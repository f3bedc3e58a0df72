#include "app/Class/Buy/MMProductListRowActions.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/CartRequests.h"
#include "app/Class/Buy/MMProductListPickers.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "app/Class/Buy/ProductFavorites.h"
#include "app/Class/Buy/ProductImageBrowserHost.h"
#include "app/Class/Buy/ProductMenuPresenter.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/UIImageView.h"

namespace {

constexpr const char* openDetailEvent = "KS630_Product_Open_Detail";
// The height of the blank table header that stands in for a missing banner.
constexpr CGFloat blankHeaderHeight = 0.1;

// The image view starts loading the advert's picture; false when its address makes no URL.
bool loadAdvertPicture(UIImageView& imageView, const JSON& advert)
{
    const std::string url = pictureURL(advert["advertisementUrl"].stringValue());
    if (!URL::fromString(url))
        return false;
    setImageWithURL(imageView, url, placeholderImage());
    return true;
}

std::string idOrZero(const JSON& row)
{
    const std::string id = row["id"].stringValue();
    return id.empty() ? "0" : id;
}

} // namespace

void MMProductListRowActions::install()
{
    MMProductListActions::setFactory([](const std::shared_ptr<MMProductListViewModel>& viewModel) {
        return std::make_shared<MMProductListRowActions>(viewModel);
    });
}

MMProductListRowActions::MMProductListRowActions(const std::shared_ptr<MMProductListViewModel>& viewModel)
    : viewModel_(viewModel)
    , pickers_(std::make_shared<MMProductListPickers>(viewModel))
    , browser_(std::make_shared<ProductImageBrowserHost>())
{
}

std::shared_ptr<MMProductListViewController> MMProductListRowActions::screen() const
{
    auto model = viewModel_.lock();
    return model ? model->vc.lock() : nullptr;
}

std::shared_ptr<UIView> MMProductListRowActions::screenView() const
{
    auto list = screen();
    return list ? list->viewIfLoaded() : nullptr;
}

bool MMProductListRowActions::isAccountList() const
{
    auto model = viewModel_.lock();
    return model && isGameAccountType(model->gameType.value());
}

JSON MMProductListRowActions::rowAt(int index) const
{
    auto model = viewModel_.lock();
    if (!model || index < 0)
        return JSON::null();
    const JSON row = (model->isSearch ? model->searchDatas : model->productDatas).value()[index];
    return row.exists() ? row : JSON::null();
}

void MMProductListRowActions::loadAdvertisements()
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    std::weak_ptr<MMProductListRowActions> weakSelf = weak_from_this();
    getWithSession(apiCommonGetCommodityADList(),
        { { "gameId", idOrZero(model->gameName.value()) }, { "commodityType", idOrZero(model->gameType.value()) } },
        [weakSelf](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            auto list = self ? self->viewModel_.lock() : nullptr;
            if (!list)
                return;
            list->advs = data;
            self->showAdvertisements(data);
        },
        [](const Error&, const std::string&) {});
}

void MMProductListRowActions::showAdvertisements(const JSON& advs)
{
    auto list = screen();
    if (!list)
        return;
    const JSON floating = advs["listFloat"];
    if (floating.isMissingOrNull()) {
        if (list->flexdBackView)
            list->flexdBackView->setHidden(true);
    } else if (list->flexdImageView && loadAdvertPicture(*list->flexdImageView, floating) && list->flexdBackView) {
        list->flexdBackView->setHidden(false);
    }
    if (!list->tableView)
        return;
    const JSON banner = advs["list"];
    if (!banner.isMissingOrNull() && list->imageView && loadAdvertPicture(*list->imageView, banner)) {
        list->tableView->setTableHeaderView(list->imageView);
        return;
    }
    list->tableView->setTableHeaderView(UIView::create(CGRect { 0, 0, list->tableView->bounds().width(), blankHeaderHeight }));
}

void MMProductListRowActions::loadRetailTop()
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    std::weak_ptr<MMProductListViewModel> weakModel = model;
    getWithSession(apiCommodityGetRetailTop(),
        {
            { "gameid", model->gameName.value()["id"].stringValue() },
            { "areaid", model->gameArea.value()["id"].stringValue() },
            { "serverid", model->gameService.value()["id"].stringValue() },
            { "ctypeid", model->gameType.value()["id"].stringValue() },
        },
        [weakModel](const JSON& data, const std::string&) {
            auto list = weakModel.lock();
            if (!list)
                return;
            const JSON shops = data["list"]["datas"];
            list->shopList.setValue(shops);
            if (auto shown = list->vc.lock(); shown && shown->tableView)
                shown->tableView->shops.setValue(shops);
            if (list->nodataView)
                list->nodataView->setHidden(true);
        },
        [weakModel](const Error&, const std::string&) {
            if (auto list = weakModel.lock())
                list->showNoDataView(true, "加载失败,点击重试", {});
        });
}

void MMProductListRowActions::openProduct(const JSON& row)
{
    const std::string commodityNo = row["commodityNo"].stringValue();
    if (isAccountList()) {
        openProductDetail(screen(), commodityNo, true);
    } else if (!row["inputType"].boolValue()) {
        openOrderForm(row);
        return;
    } else {
        openProductDetail(screen(), commodityNo, false);
    }
    trackEvent(openDetailEvent);
}

void MMProductListRowActions::openOrderForm(const JSON& row)
{
    auto list = screen();
    std::weak_ptr<MMProductListViewController> weakList = list;
    const std::string path = goodsOrderFormPath(row["commodityNo"].stringValue(), false);
    runAfterLogin(list, [weakList, path] { ::openOrderForm(weakList.lock(), path); });
}

void MMProductListRowActions::buyRetail(const JSON& row)
{
    auto list = screen();
    std::weak_ptr<MMProductListViewController> weakList = list;
    const std::string path = retailOrderFormPath(row);
    runAfterLogin(list, [weakList, path] { ::openOrderForm(weakList.lock(), path); });
}

void MMProductListRowActions::showProductMenu(int index)
{
    auto list = screen();
    if (!list || !list->tableView)
        return;
    std::weak_ptr<MMProductListRowActions> weakSelf = weak_from_this();
    presentProductMenu(*list->tableView, IndexPath::forRow(index, 1), rowAt(index), isAccountList(),
        [weakSelf, index](int code) {
            if (auto self = weakSelf.lock())
                self->handleMenuAction(code, index);
        });
}

void MMProductListRowActions::handleMenuAction(int code, int index)
{
    switch (code) {
    case 1:
        openSimilarGoods(index);
        trackEvent("KS630_Product_Menu_Similar");
        return;
    case 2:
        toggleFavorite(index);
        trackEvent("KS630_Product_Menu_Like");
        return;
    case 3:
        addToCart(index);
        trackEvent("KS630_Product_Menu_Add_Car");
        return;
    case 4:
        openImageBrowser(index);
        return;
    case 5:
        buyProduct(index);
        trackEvent("KS630_Product_Menu_Buy");
        return;
    default:
        return;
    }
}

void MMProductListRowActions::openSimilarGoods(int index)
{
    auto model = viewModel_.lock();
    auto list = screen();
    if (!model || !list)
        return;
    auto similar = std::make_shared<MMProductSimilaViewController>();
    auto& similarModel = *similar->viewModel;
    similarModel.gameArea.setValue(model->gameArea.value());
    similarModel.gameName.setValue(model->gameName.value());
    similarModel.gameType.setValue(model->gameType.value());
    similarModel.gameService.setValue(model->gameService.value());
    similarModel.model.accept(rowAt(index));
    list->show(similar, nullptr);
}

void MMProductListRowActions::toggleFavorite(int index)
{
    favoriteProduct(screen(), rowAt(index));
}

void MMProductListRowActions::addToCart(int index)
{
    auto model = viewModel_.lock();
    if (!model)
        return;
    std::weak_ptr<UIView> view = screenView();
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    const auto answer = [view](const std::string& text) {
        if (auto shown = view.lock()) {
            hideLoading(*shown);
            showMessage(*shown, text, 1.0);
        }
    };
    updateCommNumber({ model->gameService.value()["id"].stringValue(), rowAt(index)["commodityNo"].stringValue(), 1 },
        [answer](const JSON&, const std::string&) { answer("添加成功"); },
        [answer](const CartChangeFailure& failure) { answer(failure.message); });
}

void MMProductListRowActions::buyProduct(int index)
{
    auto list = screen();
    std::weak_ptr<MMProductListViewController> weakList = list;
    const std::string path = goodsOrderFormPath(rowAt(index)["commodityNo"].stringValue(), isAccountList());
    runAfterLogin(list, [weakList, path] { ::openOrderForm(weakList.lock(), path); });
}

void MMProductListRowActions::showProductImages(int index)
{
    auto& defaults = UserDefaults::standard();
    if (!defaults.object(firstShowKey).exists()) {
        defaults.set(firstShowKey, "---");
        defaults.synchronize();
        MMLoginAlertWindow::show("左右滑动切换图片\n\n上下滑动切换商品", [](bool, MMLoginAlertWindow&) {}, "我知道了", "取消",
            true, true);
    }
    openImageBrowser(index);
}

void MMProductListRowActions::openImageBrowser(int index)
{
    auto list = screen();
    auto table = list ? list->tableView : nullptr;
    std::weak_ptr<MMProductListTableView> weakTable = table;
    std::weak_ptr<MMProductListRowActions> weakSelf = weak_from_this();
    ProductImageBrowserHost::List rows;
    rows.rows = [weakTable] {
        auto shown = weakTable.lock();
        return shown ? shown->datas.value() : JSON::null();
    };
    rows.rowChanges = table ? rx::Observable<JSON>(table->datas) : rx::Observable<JSON>();
    rows.footer = [weakTable] {
        auto shown = weakTable.lock();
        return shown ? shown->refreshFooter() : nullptr;
    };
    rows.openDetail = [weakSelf](int row) {
        if (auto self = weakSelf.lock())
            self->openProduct(self->rowAt(row));
    };
    browser_->open(index, std::move(rows));
}

void MMProductListRowActions::showType()
{
    pickers_->showType();
}

void MMProductListRowActions::showArea()
{
    pickers_->showArea();
}

void MMProductListRowActions::showRightMenu()
{
    pickers_->showRightMenu();
}
