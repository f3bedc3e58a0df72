#include "app/Class/Buy/MMBuyOptionsViewModel.h"

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

using Pages = GameChoiceViewController;

} // namespace

void MMBuyOptionsViewModel::bind()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto& bag = rx::appSubscriptionBag();
    std::weak_ptr<MMBuyOptionsViewModel> weakSelf = weak_from_this();
    using Handler = void (MMBuyOptionsViewModel::*)(const JSON&);
    const auto follow = [&](const rx::BehaviorRelay<JSON>& relay, Handler handler) {
        bag.insert(relay.skip(1).subscribeWeak(weakSelf,
            [handler](MMBuyOptionsViewModel& model, const JSON& row) { (model.*handler)(row); }));
    };
    if (screen->gameNameVC) {
        follow(screen->gameNameVC->viewModel->gameName, &MMBuyOptionsViewModel::gameDidSelect);
        bag.insert(screen->gameNameVC->viewModel->searchCallBack.subscribeWeak(weakSelf,
            [](MMBuyOptionsViewModel& model, const rx::Unit&) { model.openSearch(); }));
    }
    if (auto model = Pages::pageModel(screen->gameTyoeVC))
        follow(model->selectedModel, &MMBuyOptionsViewModel::typeDidSelect);
    if (auto model = Pages::pageModel(screen->gameAreaVC))
        follow(model->selectedModel, &MMBuyOptionsViewModel::areaDidSelect);
    if (auto model = Pages::pageModel(screen->gameServiceVC))
        follow(model->selectedModel, &MMBuyOptionsViewModel::serverDidSelect);
    if (screen->rightButton)
        bag.insert(screen->rightButton->tap().subscribeWeak(weakSelf,
            [](MMBuyOptionsViewModel& model, const rx::Unit&) { model.historyButtonTapped(); }));
}

bool MMBuyOptionsViewModel::isSelectingType() const
{
    auto screen = vc.lock();
    return screen && screen->isSelectType;
}

void MMBuyOptionsViewModel::setTitle(int page, const std::string& text)
{
    if (auto screen = vc.lock())
        screen->setPageTitle(page, text);
}

void MMBuyOptionsViewModel::selectPage(int page)
{
    if (auto screen = vc.lock())
        screen->showPage(page);
}

void MMBuyOptionsViewModel::gameDidSelect(const JSON& game)
{
    auto screen = vc.lock();
    if (game == gameName.value() && screen && !screen->isSelectType) {
        selectPage(typePage);
        return;
    }
    gameName.accept(game);
    setTitle(gamePage, game["name"].stringValue());
    if (!screen)
        return;
    if (screen->isSelectType) {
        Pages::clearChoice(screen->gameAreaVC);
        if (auto areas = Pages::pageModel(screen->gameAreaVC))
            areas->loadAreaList(gameName.value()["id"].stringValue(), gameType.value()["isAllServer"].stringValue());
        selectPage(areaPage);
        return;
    }
    Pages::clearChoice(screen->gameTyoeVC);
    if (auto types = Pages::pageModel(screen->gameTyoeVC)) {
        types->datas.accept(JSON::null());
        types->loadCommodityTypeList(gameName.value());
    }
    selectPage(typePage);
}

void MMBuyOptionsViewModel::typeDidSelect(const JSON& type)
{
    auto screen = vc.lock();
    if (type.isNull()) {
        gameType.accept(JSON::null());
        Pages::clearChoice(screen ? screen->gameAreaVC : nullptr);
        setTitle(typePage, typeTitle);
        return;
    }
    setTitle(typePage, type["name"].stringValue());
    gameType.accept(type);
    if (!screen)
        return;
    if (screen->isSelectType) {
        selectPage(gamePage);
        return;
    }
    selectPage(areaPage);
    Pages::clearChoice(screen->gameAreaVC);
    if (auto areas = Pages::pageModel(screen->gameAreaVC))
        areas->loadAreaList(gameName.value()["id"].stringValue(), gameType.value()["isAllServer"].stringValue());
}

void MMBuyOptionsViewModel::areaDidSelect(const JSON& area)
{
    auto screen = vc.lock();
    if (area.isNull()) {
        Pages::clearChoice(screen ? screen->gameServiceVC : nullptr);
        gameArea.accept(JSON::null());
        setTitle(areaPage, areaTitle);
        return;
    }
    setTitle(areaPage, area["name"].stringValue());
    if (area != gameArea.value()) {
        gameArea.accept(area);
        Pages::clearChoice(screen ? screen->gameServiceVC : nullptr);
        if (auto servers = Pages::pageModel(screen ? screen->gameServiceVC : nullptr))
            servers->loadServerList(gameArea.value()["id"].stringValue(), gameType.value()["isAllServer"].stringValue());
    }
    selectPage(serverPage);
}

void MMBuyOptionsViewModel::serverDidSelect(const JSON& server)
{
    if (server.isNull()) {
        setTitle(serverPage, serverTitle);
        gameService.accept(JSON::null());
        return;
    }
    setTitle(serverPage, server["name"].stringValue());
    gameService.accept(server);
    openProductList(gameName.value(), gameType.value(), gameArea.value(), gameService.value());
}

void MMBuyOptionsViewModel::openProductList(const JSON& game, const JSON& type, const JSON& area,
    const JSON& server)
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto list = std::make_shared<MMProductListViewController>();
    list->viewModel->gameArea.setValue(area);
    list->viewModel->gameName.setValue(game);
    list->viewModel->gameType.setValue(type);
    list->viewModel->gameService.setValue(server);
    screen->show(list, nullptr);
}

void MMBuyOptionsViewModel::historyButtonTapped()
{
    trackEvent("KS630_Buy_Open_History");
    if (!KSMMApp::shared().isLogin.value()) {
        loginForHistory();
        return;
    }
    if (history) {
        history->removeFromSuperview();
        history.reset();
        return;
    }
    if (auto screen = vc.lock())
        showLoading(*screen->view(), kWaitingText);
    loadHistory(true);
}

void MMBuyOptionsViewModel::loginForHistory()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto login = MMLoginViewController::create();
    std::weak_ptr<MMBuyOptionsViewModel> weakSelf = weak_from_this();
    login->callBack = [weakSelf](bool isLogin) {
        auto self = weakSelf.lock();
        auto shown = self ? self->vc.lock() : nullptr;
        if (!shown)
            return;
        if (!isLogin) {
            showMessage(*shown->view(), "请登录");
            return;
        }
        showLoading(*shown->view(), kWaitingText);
        self->loadHistory(true);
    };
    screen->show(login, nullptr);
}

void MMBuyOptionsViewModel::loadHistory(bool showWhenEmpty)
{
    std::weak_ptr<MMBuyOptionsViewModel> weakSelf = weak_from_this();
    postWithSession(
        apiUserCenterGetBuyHistoryGameList(), {},
        [weakSelf, showWhenEmpty](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->historyDidLoad(data, showWhenEmpty);
        },
        [weakSelf](const Error&, const std::string& message) {
            if (auto self = weakSelf.lock())
                self->historyDidFail(message);
        });
}

void MMBuyOptionsViewModel::historyDidLoad(const JSON& data, bool showWhenEmpty)
{
    if (auto screen = vc.lock())
        hideLoading(*screen->view());
    datas = data;
    // The history offered on appearance is for a user who has not chosen a game yet; one chosen
    // while the request ran is not covered up by it.
    const bool stillWanted = showWhenEmpty || gameName.value().isNull();
    if (stillWanted && (showWhenEmpty || data.count() > 0))
        showHistory();
}

void MMBuyOptionsViewModel::historyDidFail(const std::string& message)
{
    if (auto screen = vc.lock()) {
        hideLoading(*screen->view());
        showMessage(*screen->view(), message);
    }
}

void MMBuyOptionsViewModel::showHistory()
{
    if (history)
        return;
    auto screen = vc.lock();
    std::weak_ptr<MMBuyOptionsViewModel> weakSelf = weak_from_this();
    history = MMHistoryWindow::showOver(screen ? screen->view().get() : nullptr, datas, true,
        [weakSelf](bool chosen, const JSON& row) {
            if (auto self = weakSelf.lock())
                self->historyDidChoose(chosen, row);
        });
}

void MMBuyOptionsViewModel::historyDidChoose(bool chosen, const JSON& row)
{
    // The window may hold the last reference to this call's closure owner; keep both alive.
    auto keepAlive = shared_from_this();
    auto window = std::move(history);
    if (window)
        window->removeFromSuperview();
    if (!chosen) {
        trackEvent("KS630_Buy_Close_History");
        return;
    }
    const HistoryChoice choice = historyChoice(row);
    openProductList(choice.game, choice.type, choice.area, choice.server);
    trackEventWithAttributes("KS630_Buy_Choose_History", MMHistoryWindow::analyticsAttributes(row));
}

void MMBuyOptionsViewModel::openSearch()
{
    trackEvent("KS630_Buy_Open_Search");
    auto screen = vc.lock();
    if (!screen)
        return;
    std::weak_ptr<MMBuyOptionsViewModel> weakSelf = weak_from_this();
    screen->showGameSearch([weakSelf](const JSON& game) {
        if (auto self = weakSelf.lock())
            self->searchDidChoose(game);
    });
}

void MMBuyOptionsViewModel::searchDidChoose(const JSON& game)
{
    if (auto screen = vc.lock())
        screen->chooseGame(game);
    trackEventWithAttributes("KS630_Buy_Search_Game", JSON::object({ { "gameName", game["name"].stringValue() } }));
}
