#include "app/Class/Sell/MMSellOptionsViewModel.h"

#include "app/Class/Accound/LoginGate.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"

namespace {

using Pages = GameChoiceViewController;

// The goods type of game accounts, which have a publish page of their own.
constexpr const char* accountTypeId = "-6";

} // namespace

void MMSellOptionsViewModel::bind()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto& bag = rx::appSubscriptionBag();
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    using Handler = void (MMSellOptionsViewModel::*)(const JSON&);
    const auto follow = [&](const rx::BehaviorRelay<JSON>& relay, Handler handler) {
        bag.insert(relay.skip(1).subscribeWeak(weakSelf,
            [handler](MMSellOptionsViewModel& model, const JSON& row) { (model.*handler)(row); }));
    };
    if (screen->gameNameVC)
        follow(screen->gameNameVC->viewModel->gameName, &MMSellOptionsViewModel::selectGame);
    if (auto model = Pages::pageModel(screen->gameTyoeVC))
        follow(model->selectedModel, &MMSellOptionsViewModel::selectType);
    if (auto model = Pages::pageModel(screen->gameAreaVC))
        follow(model->selectedModel, &MMSellOptionsViewModel::selectArea);
    if (auto model = Pages::pageModel(screen->gameServiceVC))
        follow(model->selectedModel, &MMSellOptionsViewModel::selectServer);
    if (screen->rightButton)
        bag.insert(screen->rightButton->tap().subscribeWeak(weakSelf,
            [](MMSellOptionsViewModel& model, const rx::Unit&) { model.toggleHistory(); }));
    if (screen->gameNameVC)
        bag.insert(screen->gameNameVC->viewModel->searchCallBack.subscribeWeak(weakSelf,
            [](MMSellOptionsViewModel& model, const rx::Unit&) { model.openSearch(); }));
}

void MMSellOptionsViewModel::selectGame(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (row == gameName.value()) {
        screen->showPage(Pages::typePage);
        return;
    }
    gameName.accept(row);
    screen->setPageTitle(Pages::gamePage, row["name"].stringValue());
    Pages::clearChoice(screen->gameTyoeVC);
    if (auto types = Pages::pageModel(screen->gameTyoeVC)) {
        types->datas.accept(JSON::null());
        types->loadCommodityTypeList(row);
    }
    screen->showPage(Pages::typePage);
}

void MMSellOptionsViewModel::selectType(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (row.isNull()) {
        Pages::clearChoice(screen->gameAreaVC);
        if (auto areas = Pages::pageModel(screen->gameAreaVC))
            areas->datas.accept(JSON::null());
        gameType.accept(JSON::null());
        screen->setPageTitle(Pages::typePage, Pages::typeTitle);
        return;
    }
    if (row == gameType.value()) {
        screen->showPage(Pages::areaPage);
        return;
    }
    gameType.accept(row);
    screen->setPageTitle(Pages::typePage, row["name"].stringValue());
    screen->showPage(Pages::areaPage);
    Pages::clearChoice(screen->gameAreaVC);
    // The area list keeps its rows until the new game's or type's arrive.
    if (auto areas = Pages::pageModel(screen->gameAreaVC))
        areas->loadAreaList(gameName.value()["id"].stringValue(), row["isAllServer"].stringValue());
}

void MMSellOptionsViewModel::selectArea(const JSON& row)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (row.isNull()) {
        Pages::clearChoice(screen->gameServiceVC);
        if (auto servers = Pages::pageModel(screen->gameServiceVC))
            servers->datas.accept(JSON::null());
        gameArea.accept(JSON::null());
        screen->setPageTitle(Pages::areaPage, Pages::areaTitle);
        return;
    }
    if (row != gameArea.value()) {
        gameArea.accept(row);
        screen->setPageTitle(Pages::areaPage, row["name"].stringValue());
        Pages::clearChoice(screen->gameServiceVC);
        if (auto servers = Pages::pageModel(screen->gameServiceVC))
            servers->loadServerList(row["id"].stringValue(), gameType.value()["isAllServer"].stringValue());
    }
    screen->showPage(Pages::serverPage);
}

void MMSellOptionsViewModel::selectServer(const JSON& row)
{
    auto screen = vc.lock();
    if (row.isNull()) {
        if (screen)
            screen->setPageTitle(Pages::serverPage, Pages::serverTitle);
        gameService.accept(JSON::null());
        return;
    }
    if (row != gameService.value()) {
        gameService.accept(row);
        if (screen)
            screen->setPageTitle(Pages::serverPage, row["name"].stringValue());
    }
    // The same server chosen again opens the page again.
    openPublishPage(gameName.value(), gameType.value(), gameArea.value(), gameService.value());
}

std::string MMSellOptionsViewModel::publishPageAddress(const JSON& game, const JSON& type, const JSON& area,
    const JSON& server)
{
    const bool isAccount = type["id"].stringValue() == accountTypeId;
    return appendingQuery(isAccount ? appNewGaPublishAspx() : appNewPublishAspx(), {
        { "gm", game["id"].stringValue() },
        { "c", type["id"].stringValue() },
        { "a", area["id"].stringValue() },
        { "srv", server["id"].stringValue() },
        { "b", isAccount ? "5" : "4" },
    });
}

void MMSellOptionsViewModel::openPublishPage(const JSON& game, const JSON& type, const JSON& area, const JSON& server)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // The address is fixed now, so a login on the way opens exactly the page asked for.
    const std::string address = publishPageAddress(game, type, area, server);
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    runAfterLogin(screen, [weakSelf, address] {
        if (auto self = weakSelf.lock())
            self->showPublishPage(address);
    });
}

void MMSellOptionsViewModel::showPublishPage(const std::string& address)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto page = MMSellH5ViewController::create();
    page->path = address;
    page->setTitle(std::string("我要卖"));
    screen->show(page, nullptr);
}

void MMSellOptionsViewModel::toggleHistory()
{
    trackEvent("KS630_Sell_Open_History");
    auto screen = vc.lock();
    if (!screen)
        return;
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    runAfterLogin(screen, [weakSelf] {
        auto self = weakSelf.lock();
        auto shown = self ? self->vc.lock() : nullptr;
        if (!shown)
            return;
        if (auto window = std::move(self->history)) {
            window->removeFromSuperview();
            return;
        }
        showLoading(*shown->view(), kWaitingText);
        self->loadSellHistory(true);
    });
}

void MMSellOptionsViewModel::loadSellHistory(bool showWhenEmpty)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    postShowingProgress(screen->view(), apiUserCenterGetSellHistoryGameList(), {},
        [weakSelf, showWhenEmpty](const JSON& data) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->datas = data;
            if (showWhenEmpty || data.count() > 0)
                self->showHistoryWindow();
        });
}

void MMSellOptionsViewModel::showHistoryWindow()
{
    if (history)
        return;
    auto screen = vc.lock();
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    history = MMHistoryWindow::showOver(screen ? screen->view().get() : nullptr, datas, false,
        [weakSelf](bool chosen, const JSON& row) {
            if (auto self = weakSelf.lock())
                self->historyDidFinish(chosen, row);
        });
}

void MMSellOptionsViewModel::historyDidFinish(bool chosen, const JSON& row)
{
    // The window holds this closure; keep the model alive while the window goes.
    auto keepAlive = shared_from_this();
    if (auto window = std::move(history))
        window->removeFromSuperview();
    if (!chosen) {
        trackEvent("KS630_Sell_Close_History");
        return;
    }
    const auto choice = MMHistoryWindow::choiceOf(row);
    openPublishPage(choice.game, choice.type, choice.area, choice.server);
    trackEventWithAttributes("KS630_Sell_Choose_History", MMHistoryWindow::analyticsAttributes(row));
}

void MMSellOptionsViewModel::openSearch()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    std::weak_ptr<MMSellOptionsViewModel> weakSelf = weak_from_this();
    screen->showGameSearch([weakSelf](const JSON& game) {
        if (auto self = weakSelf.lock())
            self->searchDidChoose(game);
    });
    trackEvent("KS630_Sell_Open_Search");
}

void MMSellOptionsViewModel::searchDidChoose(const JSON& game)
{
    if (auto screen = vc.lock())
        screen->chooseGame(game);
    trackEventWithAttributes("KS630_Sell_Search_Game", JSON::object({ { "gameName", game["name"].stringValue() } }));
}
