#include "app/Class/Buy/MMProductFliterViewModel.h"

#include "app/Class/Buy/MMProductFliterCollectionView.h"
#include "app/Class/Buy/MMProductFliterViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

void MMProductFliterViewModel::setup()
{
    auto screen = vc.lock();
    auto panelView = panel();
    if (!screen || !panelView)
        return;
    std::weak_ptr<MMProductFliterViewModel> weakSelf = weak_from_this();
    // The goods type as the list handed it in; the requests are not repeated for later values.
    gameTypeId.take(1).subscribe([weakSelf](const std::string&) {
        if (auto model = weakSelf.lock()) {
            model->loadAccountFilter();
            model->loadServices();
        }
    });
    panelView->lowPrice.setValue(lowPrice.value());
    panelView->highPrice.setValue(highPrice.value());
    auto& bag = rx::appSubscriptionBag();
    if (auto reset = screen->resetButton.lock())
        bag.insert(reset->tap().subscribeWeak(weakSelf,
            [](MMProductFliterViewModel& model, const rx::Unit&) { model.resetFilter(); }));
    if (auto done = screen->doneButton.lock())
        bag.insert(done->tap().subscribeWeak(weakSelf,
            [](MMProductFliterViewModel& model, const rx::Unit&) { model.applyFilter(); }));
    auto replies = rx::combineLatest(dataSingal, fliterSingal,
        [](const JSON& groups, const JSON& services) { return JSON::array({ groups, services }); });
    bag.insert(replies.subscribeWeak(weakSelf, [](MMProductFliterViewModel& model, const JSON& both) {
        if (auto target = model.panel()) {
            target->data = both[0];
            target->fliter = both[1];
            target->reloadData();
        }
    }));
}

void MMProductFliterViewModel::loadAccountFilter()
{
    auto screen = vc.lock();
    if (screen)
        showLoading(*screen->view(), waitingText);
    std::weak_ptr<MMProductFliterViewModel> weakSelf = weak_from_this();
    const auto& session = KSMMApp::shared();
    postRequest(
        apiCommodityGetAccountFilter(), { { "gameId", gameId }, { "commodityType", gameTypeId.value() } },
        [weakSelf](const JSON& data, const std::string&) {
            auto model = weakSelf.lock();
            if (!model)
                return;
            if (auto list = model->vc.lock())
                hideLoading(*list->view());
            model->receiveGroups(data);
            model->dataSingal.onNext(data);
        },
        [weakSelf](const Error&, const std::string& message) {
            auto model = weakSelf.lock();
            if (!model)
                return;
            if (auto list = model->vc.lock()) {
                hideLoading(*list->view());
                showMessage(*list->view(), message, 1);
            }
            model->dataSingal.onNext(JSON::null());
        },
        session.token.value(), session.requestSignature());
}

void MMProductFliterViewModel::receiveGroups(const JSON& groups)
{
    auto target = panel();
    if (!target)
        return;
    // One list per group, whatever the list handed in: choices restored for another set of groups
    // cannot be placed and start empty.
    target->sxData = choicesFittingGroups(target->sxData, groups);
    if (!sxData)
        sxData = target->sxData;
}

void MMProductFliterViewModel::loadServices()
{
    const std::string query = PercentEncoding::queryString({
        { "commType", gameTypeId.value() },
        { "areaId", gameArea },
        { "gameId", gameId },
        { "serverId", gameService },
    });
    std::weak_ptr<MMProductFliterViewModel> weakSelf = weak_from_this();
    const auto& session = KSMMApp::shared();
    postRequest(
        apiCommodityGetCommoditySevice() + "?" + query,
        {
            { "commType", gameTypeId.value() },
            { "areaId", gameArea },
            { "serverId", gameService },
            { "gameId", gameId },
        },
        [weakSelf](const JSON& data, const std::string&) {
            if (auto model = weakSelf.lock())
                model->fliterSingal.onNext(data);
        },
        [weakSelf](const Error&, const std::string&) {
            if (auto model = weakSelf.lock())
                model->fliterSingal.onNext(JSON::null());
        },
        session.token.value(), session.requestSignature());
}

void MMProductFliterViewModel::resetFilter()
{
    auto target = panel();
    if (!target)
        return;
    target->b = JSON::null();
    target->lowPrice.setValue(std::string());
    target->highPrice.setValue(std::string());
    for (auto& group : target->sxData)
        group.clear();
    target->reloadData();
}

bool MMProductFliterViewModel::choicesUnchanged(const MMProductFliterCollectionView& target) const
{
    return target.lowPrice.value() == lowPrice.value() && target.highPrice.value() == highPrice.value()
        && target.b == b && sxData && *sxData == target.sxData && selectedFliter
        && *selectedFliter == target.selectedFliter;
}

ProductFilterResult MMProductFliterViewModel::resultOf(const MMProductFliterCollectionView& target)
{
    ProductFilterResult result;
    result.low = target.lowPrice.value();
    result.high = target.highPrice.value();
    result.tradeType = target.b;
    result.sx = optionFilterString(target.sxData, target.data);
    result.sxData = target.sxData;
    result.services = chosenServiceMap(target.selectedFliter, target.fliter);
    result.serviceNames = target.selectedFliter;
    result.changed = true;
    return result;
}

void MMProductFliterViewModel::applyFilter()
{
    auto target = panel();
    auto screen = vc.lock();
    if (!target || !screen)
        return;
    if (choicesUnchanged(*target)) {
        if (callBack)
            callBack(ProductFilterResult {});
        close();
        return;
    }
    if (auto problem = priceRangeProblem(target->lowPrice.value(), target->highPrice.value())) {
        showMessage(*screen->view(), *problem, 1);
        return;
    }
    if (callBack)
        callBack(resultOf(*target));
    close();
    trackPriceChange(*target);
}

void MMProductFliterViewModel::trackPriceChange(const MMProductFliterCollectionView& target) const
{
    const std::string& newLow = target.lowPrice.value();
    const std::string& newHigh = target.highPrice.value();
    const bool lowChanged = newLow != lowPrice.value() && !lowPrice.value().empty();
    const bool highChanged = newHigh != highPrice.value() && !highPrice.value().empty();
    if (lowChanged || highChanged)
        trackEventWithAttributes("KS630_Product_Filter_Price", JSON::object({ { "price", newLow + "-" + newHigh } }));
}

void MMProductFliterViewModel::close()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (auto navigation = screen->navigationController())
        navigation->popViewControllerAnimated(true);
}

std::shared_ptr<MMProductFliterCollectionView> MMProductFliterViewModel::panel() const
{
    auto screen = vc.lock();
    return screen ? screen->collectionView.lock() : nullptr;
}
