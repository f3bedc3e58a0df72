#include "app/Class/Buy/MMAccountDetailViewModel.h"

#include "app/Class/Buy/MMAccountDetailContentView.h"
#include "app/Class/Buy/MMAccountDetailFooterView.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/ProductContentHelpers.h"
#include "app/Class/Buy/ProductFavorites.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/GuestFavorites.h"
#include "app/Expand/MoneyText.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"

namespace {

using Model = MMAccountDetailViewModel;

} // namespace

MMAccountDetailViewModel::MMAccountDetailViewModel()
    : ProductDetailModel(true)
{
}

std::shared_ptr<ProductDetailScreen> MMAccountDetailViewModel::detailScreen() const
{
    return vc.lock();
}

void MMAccountDetailViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    bindMenuAndRecord();
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    if (auto content = screen->contentView)
        bindTap(content->tagButton.lock(), weakSelf, [](Model& model) { model.showCreditNotes(); });
    if (auto footer = screen->footerView) {
        bindTap(footer->buyButton.lock(), weakSelf, [](Model& model) {
            model.buyNow();
            trackEvent("KS630_Product_Detail_Buy");
        });
        bindTap(footer->linkeButton.lock(), weakSelf, [](Model& model) { model.toggleFavorite(); });
    }
    if (auto content = screen->contentView) {
        content->callBack = [weakSelf](int) {
            if (auto model = weakSelf.lock())
                model->showImageBrowser();
        };
    }
}

void MMAccountDetailViewModel::recordDidLoad(const JSON& record)
{
    ProductDetailModel::recordDidLoad(record);
    if (KSMMApp::shared().isLogin.value())
        isLike.accept(static_cast<int>(record["isFavorite"].intValue()));
    else
        isLike.accept(isGuestFavorite(commodityNo.value()) ? 1 : 0);
}

void MMAccountDetailViewModel::bindProductInfo()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    const JSON record = productInfo.value();
    screen->showBuyable();
    if (screen->contentView)
        screen->contentView->setData(record);
    if (auto footer = screen->footerView)
        setOutletText(footer->moneyLabel, "¥" + moneyText(record["price"]));
    showAvailability(record);
}

JSON MMAccountDetailViewModel::favoriteRow() const
{
    return JSON::object({ { "commodityNo", commodityNo.value() } });
}

std::function<void()> MMAccountDetailViewModel::setLike(int value)
{
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    return [weakSelf, value] {
        if (auto self = weakSelf.lock())
            self->isLike.accept(value);
    };
}

void MMAccountDetailViewModel::toggleFavorite()
{
    if (!KSMMApp::shared().isLogin.value())
        toggleFavoriteAsGuest();
    else if (isLike.value() > 0)
        deleteFavorite();
    else
        addFavorite();
}

void MMAccountDetailViewModel::addFavorite()
{
    addServerFavorite(vc.lock(), favoriteRow(), setLike(1));
}

void MMAccountDetailViewModel::deleteFavorite()
{
    removeServerFavorite(vc.lock(), commodityNo.value(), setLike(0));
}

void MMAccountDetailViewModel::toggleFavoriteAsGuest()
{
    std::weak_ptr<Model> weakSelf = std::static_pointer_cast<Model>(shared_from_this());
    favoriteAsGuest(vc.lock(), favoriteRow(),
        [weakSelf](int state) {
            if (auto self = weakSelf.lock())
                self->isLike.accept(state);
        },
        setLike(1));
}

void MMAccountDetailViewModel::loginThenFavorite()
{
    ::loginThenFavorite(vc.lock(), favoriteRow(), setLike(1));
}
