#include "app/Class/Home/MMHomeViewModel.h"

#include "app/Class/Buy/BuyTabAccess.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/MMHomeCollectionView.h"
#include "app/Class/Home/MMHomeViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/MMNetWorkMonitor.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

namespace {

std::shared_ptr<MMNoDataView> emptyStateOf(const std::shared_ptr<MMHomeViewController>& screen)
{
    return screen && screen->collectionView
        ? std::dynamic_pointer_cast<MMNoDataView>(screen->collectionView->backgroundView())
        : nullptr;
}

} // namespace

std::shared_ptr<MMHomeViewModel> MMHomeViewModel::create()
{
    auto model = std::make_shared<MMHomeViewModel>();
    model->observeReachability();
    return model;
}

void MMHomeViewModel::observeReachability()
{
    rx::appSubscriptionBag().insert(MMNetWorkMonitor::shared().reachable.skip(1).subscribeWeak(weak_from_this(),
        [](MMHomeViewModel& model, const bool& reachable) {
            if (!reachable)
                return;
            model.loadBanners();
            model.loadHotGames();
            model.loadIconAds();
        }));
}

void MMHomeViewModel::setup()
{
    auto screen = vc.lock();
    auto collection = screen ? screen->collectionView : nullptr;
    if (!collection)
        return;
    auto& bag = rx::appSubscriptionBag();
    bag.insert(images.distinctUntilChanged().bind(collection->images));
    bag.insert(datas.bind(collection->datas));
    bag.insert(types.distinctUntilChanged().bind(collection->types));

    std::weak_ptr<MMHomeViewModel> weakSelf = weak_from_this();
    const auto forward = [weakSelf](void (MMHomeViewModel::*handler)(const JSON&)) {
        return [weakSelf, handler](const JSON& row) {
            if (auto self = weakSelf.lock())
                ((*self).*handler)(row);
        };
    };
    collection->callBackType = forward(&MMHomeViewModel::iconDidTap);
    collection->callBack = forward(&MMHomeViewModel::hotGameDidTap);
    collection->callBackProductList = forward(&MMHomeViewModel::bannerDidTap);

    const CGFloat width = kScreenWidth();
    const CGFloat height = screen->view()->bounds().height();
    const CGFloat offset = (height - width * 165 / 375 - 150 - 88) / 2;
    collection->setBackgroundView(
        MMNoDataView::create(CGRectZero, UIImage::named("nodata"), emptyTitle, {}, "点击重试", false, offset));
}

void MMHomeViewModel::loadHotGames()
{
    if (auto screen = vc.lock())
        showLoading(*screen->view(), kWaitingText);
    // The reply keeps the model alive until it has run.
    auto self = shared_from_this();
    postWithSession(
        apiCommodityGetHotGames(), {}, [self](const JSON& data, const std::string&) { self->hotGamesDidLoad(data); },
        [self](const Error&, const std::string& message) { self->hotGamesDidFail(message); });
}

void MMHomeViewModel::loadIconAds()
{
    auto self = shared_from_this();
    getWithSession(
        apiCommonGetHomeIconAD(), {}, [self](const JSON& data, const std::string&) { self->types.setValue(data); },
        [](const Error&, const std::string&) {});
}

void MMHomeViewModel::loadBanners()
{
    auto self = shared_from_this();
    getWithSession(
        apiCommonGetHomePageADList(), {},
        [self](const JSON& data, const std::string&) { self->images.setValue(data); },
        [](const Error&, const std::string&) {});
}

void MMHomeViewModel::hotGamesDidLoad(const JSON& data)
{
    auto screen = vc.lock();
    if (screen)
        hideLoading(*screen->view());
    datas.setValue(data);
    auto empty = emptyStateOf(screen);
    if (!empty)
        return;
    // Only an array fills the grid; anything else would leave it blank behind a hidden state.
    const bool hasGames = data.isArray() && data.count() > 0;
    empty->setHidden(hasGames);
    if (!hasGames) {
        empty->titleLabel->setText(emptyTitle);
        empty->callBack = {};
    }
}

void MMHomeViewModel::hotGamesDidFail(const std::string& message)
{
    auto screen = vc.lock();
    if (auto empty = emptyStateOf(screen)) {
        empty->setHidden(false);
        empty->titleLabel->setText(failureTitle);
        std::weak_ptr<MMHomeViewModel> weakSelf = weak_from_this();
        empty->callBack = [weakSelf] {
            if (auto self = weakSelf.lock())
                self->loadHotGames();
        };
    }
    if (screen) {
        hideLoading(*screen->view());
        showMessage(*screen->view(), message);
    }
}

void MMHomeViewModel::iconDidTap(const JSON& row)
{
    trackEventWithAttributes("KS630_Home_Icon", JSON::object({ { "name", row["advertisementName"].stringValue() } }));
    handleJump(row, vc.lock());
}

void MMHomeViewModel::bannerDidTap(const JSON& row) { handleJump(row, vc.lock()); }

void MMHomeViewModel::hotGameDidTap(const JSON& row)
{
    trackEventWithAttributes("KS630_Home_Hot_Game", JSON::object({ { "game", row["name"].stringValue() } }));
    openBuyTabWithGame(row);
}

void MMHomeViewModel::openBuyTabWithGame(const JSON& row)
{
    const auto buyTab = BuyTabAccess::reachable();
    if (!buyTab)
        return;
    buyTab->select();
    std::weak_ptr<MMBuyOptionsViewController> weakScreen = buyTab->screen;
    DispatchQueue::main().asyncAfter(buyTabHandOverDelay, [weakScreen, row] {
        auto screen = weakScreen.lock();
        if (screen && screen->gameNameVC)
            screen->gameNameVC->viewModel->gameName.accept(row);
    });
}
