#include "app/Class/Buy/MMProductDetailViewModel.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Buy/CartRequests.h"
#include "app/Class/Buy/MMProductDetailContentView.h"
#include "app/Class/Buy/MMProductDetailFooterView.h"
#include "app/Class/Buy/MMProductDetailScrollView.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

using Model = MMProductDetailViewModel;

} // namespace

MMProductDetailViewModel::MMProductDetailViewModel()
    : ProductDetailModel(false)
{
}

std::shared_ptr<ProductDetailScreen> MMProductDetailViewModel::detailScreen() const
{
    return vc.lock();
}

void MMProductDetailViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    bindMenuAndRecord();
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    if (auto footer = screen->footerView) {
        bindTap(footer->goShopCarButton.lock(), weakSelf, [](Model& model) {
            model.openCart();
            trackEvent("KS630_Product_Detail_Go_Car");
        });
        bindTap(footer->addCarButton.lock(), weakSelf, [](Model& model) { model.addToCartTapped(); });
        bindTap(footer->buyButton.lock(), weakSelf, [](Model& model) {
            model.buyNow();
            trackEvent("KS630_Product_Detail_Buy");
        });
        bindTap(footer->kzuanBuyButton.lock(), weakSelf, [](Model& model) {
            model.buyNow();
            trackEvent("KS630_Product_Detail_KZuan");
        });
    }
    auto content = screen->scrollView ? screen->scrollView->contentView : nullptr;
    if (!content)
        return;
    bindTap(content->showAreaListButton.lock(), weakSelf, [](Model& model) { model.showAreaWindow(); });
    bindTap(content->tagButton.lock(), weakSelf, [](Model& model) { model.showCreditNotes(); });
    content->callBack = [weakSelf](int) {
        if (auto model = weakSelf.lock())
            model->showImageBrowser();
    };
}

void MMProductDetailViewModel::bindProductInfo()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const JSON record = productInfo.value();
    screen->showBuyable();
    if (screen->scrollView && screen->scrollView->contentView)
        screen->scrollView->contentView->setProductInfo(record);
    if (auto footer = screen->footerView) {
        if (auto label = footer->kzuanNumberLabel.lock())
            label->setText(record["kzuanPrice"].stringValue());
        showCartCount(record);
        const bool hasPointsPrice = record["kzuanPrice"].intValue() != 0;
        if (auto area = footer->kzuanBackView.lock())
            area->setHidden(!hasPointsPrice);
        if (auto width = footer->kzuanBackViewWidth.lock())
            width->setConstant(hasPointsPrice ? MMProductDetailFooterView::kzuanWidth : 0);
    }
    showAvailability(record);
}

void MMProductDetailViewModel::showCartCount(const JSON& data)
{
    auto screen = vc.lock();
    auto footer = screen ? screen->footerView : nullptr;
    auto badge = footer ? footer->redAlertBackView.lock() : nullptr;
    if (!badge)
        return;
    const auto text = cartBadgeText(data);
    badge->setHidden(!text);
    if (auto label = footer->redAlertLabel.lock(); label && text)
        label->setText(*text);
}

void MMProductDetailViewModel::addToCartTapped()
{
    if (!requireRecord())
        return;
    if (KSMMApp::shared().isLogin.value())
        addToCart();
    else
        loginThenAddToCart();
}

void MMProductDetailViewModel::loginThenAddToCart()
{
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    showLoginScreen(vc.lock(), [weakSelf](bool isLogin) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        if (isLogin)
            self->addToCart();
        else
            self->toast(loginRefusedText);
    });
}

void MMProductDetailViewModel::addToCart()
{
    if (!requireRecord())
        return;
    trackEvent("KS630_Product_Detail_Add_Car");
    const JSON record = productInfo.value();
    std::weak_ptr<UIView> view = screenView();
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    const auto answer = [view, weakSelf](const std::string& message, const JSON& figures) {
        if (auto shown = view.lock()) {
            hideLoading(*shown);
            showMessage(*shown, message, 1.0);
        }
        auto self = weakSelf.lock();
        if (self && figures.exists())
            self->showCartCount(figures);
    };
    updateCommNumber({ record["serverId"].stringValue(), record["commodityNo"].stringValue(), 1 },
        [answer](const JSON& data, const std::string& message) { answer(message, data); },
        [answer](const CartChangeFailure& failure) { answer(failure.message, failure.refusedData); });
}

void MMProductDetailViewModel::showAreaWindow()
{
    const JSON record = productInfo.value();
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    areaWindow = MMProductAreaWindow::show(record["unionServerList"], record["unionServer"].stringValue(), [weakSelf] {
        if (auto self = weakSelf.lock())
            self->areaWindow.reset();
    });
}
