#include "app/Class/Buy/ProductDetailModel.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Alert/MMProductXYWindow.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/ProductDetailScreen.h"
#include "app/Class/Buy/ProductRightMenu.h"
#include "app/Class/Buy/ProductRowNavigation.h"
#include "app/Class/Buy/ProductScreenHelpers.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

ProductDetailModel::ProductDetailModel(bool isGameAccount)
    : isGameAccount_(isGameAccount)
{
}

std::string ProductDetailModel::orderFormPath(const JSON& record) const
{
    return goodsOrderFormPath(record["commodityNo"].stringValue(), isGameAccount_);
}

void ProductDetailModel::backToBuying()
{
    auto screen = detailScreen();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation)
        return;
    if (isGameAccount_)
        navigation->popToRootViewControllerAnimated(true);
    else
        navigation->popViewControllerAnimated(true);
}

void ProductDetailModel::bindMenuAndRecord()
{
    auto screen = detailScreen();
    if (!screen)
        return;
    std::weak_ptr<ProductDetailModel> weakSelf = weak_from_this();
    bindTap(screen->rightButton, weakSelf, [](ProductDetailModel& model) { model.showRightMenu(); });
    rx::appSubscriptionBag().insert(productInfo.skip(1).subscribeWeak(weakSelf,
        [](ProductDetailModel& model, const JSON&) { model.bindProductInfo(); }));
}

std::shared_ptr<UIView> ProductDetailModel::screenView() const
{
    auto screen = detailScreen();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void ProductDetailModel::toast(const std::string& text) const
{
    if (auto view = screenView())
        showMessage(*view, text, 1.0);
}

bool ProductDetailModel::requireRecord() const
{
    if (hasProductRecord(productInfo.value()))
        return true;
    toast(noRecordText);
    return false;
}

void ProductDetailModel::loadCommodityInfo()
{
    const unsigned generation = ++loadGeneration_;
    std::weak_ptr<ProductDetailModel> weakSelf = weak_from_this();
    postShowingProgress(
        screenView(), apiCommodityCommodityInfo(), { { "commodityNo", commodityNo.value() } },
        [weakSelf](const JSON& record) {
            if (auto self = weakSelf.lock())
                self->recordDidLoad(record);
        },
        [weakSelf, generation] {
            auto self = weakSelf.lock();
            return self && self->loadGeneration_ == generation;
        },
        [weakSelf](const std::string&) {
            auto self = weakSelf.lock();
            auto screen = self ? self->detailScreen() : nullptr;
            if (screen && screen->nodataView)
                screen->nodataView->setHidden(false);
        });
}

void ProductDetailModel::recordDidLoad(const JSON& record)
{
    if (auto screen = detailScreen(); screen && screen->nodataView)
        screen->nodataView->setHidden(true);
    productInfo.setValue(record);
}

void ProductDetailModel::showAvailability(const JSON& record)
{
    const ProductAvailability availability = productAvailability(record);
    if (availability.kind == ProductAvailability::Kind::replaced
        && successors_.follow(commodityNo.value(), availability.text)) {
        commodityNo.setValue(availability.text);
        loadCommodityInfo();
        return;
    }
    successors_.reset();
    if (availability.kind == ProductAvailability::Kind::buyable)
        return;
    if (auto screen = detailScreen())
        screen->showNotBuyable(record["statusInfo"].stringValue());
}

void ProductDetailModel::openCart()
{
    if (!requireRecord())
        return;
    auto screen = detailScreen();
    std::weak_ptr<ProductDetailScreen> weakScreen = screen;
    const std::string serverId = productInfo.value()["serverId"].stringValue();
    runAfterLogin(screen, [weakScreen, serverId] {
        auto shown = weakScreen.lock();
        if (!shown)
            return;
        auto cart = std::make_shared<MMCarViewController>();
        cart->viewModel->serviceId.setValue(serverId);
        shown->show(cart, nullptr);
    }, loginRefusedText);
}

void ProductDetailModel::buyNow()
{
    if (!requireRecord())
        return;
    auto screen = detailScreen();
    if (KSMMApp::shared().isLogin.value()) {
        openOrderForm(screen, orderFormPath(productInfo.value()));
        return;
    }
    std::weak_ptr<ProductDetailModel> weakSelf = weak_from_this();
    showLoginScreen(screen, [weakSelf](bool isLogin) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        if (!isLogin) {
            self->toast(loginRefusedText);
            return;
        }
        openOrderForm(self->detailScreen(), self->orderFormPath(self->productInfo.value()));
        self->loadCommodityInfo();
    });
}

void ProductDetailModel::showCreditNotes()
{
    const JSON rows = productInfo.value()["creditImg"];
    if (rows.count() == 0)
        return;
    std::weak_ptr<ProductDetailModel> weakSelf = weak_from_this();
    xyWindow = MMProductXYWindow::show(rows, [weakSelf] {
        if (auto self = weakSelf.lock())
            self->xyWindow.reset();
    });
}

void ProductDetailModel::showImageBrowser()
{
    const std::vector<JSON> pictures = productInfo.value()["imgList"].arrayValue();
    if (pictures.empty())
        return;
    auto window = UIView::make<MMProductImageListWindow>(UIScreen::main().bounds());
    window->images = jsonObjectArray(pictures);
    window->collectionView->reloadData();
    std::weak_ptr<ProductDetailModel> weakSelf = weak_from_this();
    window->callBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->imageList.reset();
    };
    imageList = window;
}

void ProductDetailModel::showRightMenu()
{
    showProductRightMenu(detailScreen(), rightMenuActions());
}

void ProductDetailModel::handleRightMenuChoice(int index)
{
    handleProductRightMenuChoice(detailScreen(), index, rightMenuActions());
}

ProductRightMenuActions ProductDetailModel::rightMenuActions()
{
    return ProductRightMenuActions::of(shared_from_this(), &ProductDetailModel::openCart, &ProductDetailModel::backToBuying);
}
