#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewController.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoViewModel.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameTableView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMBuyGameView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/GameList/MMGameRechargeViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Expand/GameGrouping.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

namespace {

std::shared_ptr<MMBuyGameTableView> tableOf(const std::shared_ptr<MMGameRechargeViewController>& page)
{
    return page && page->gameView ? page->gameView->table : nullptr;
}

} // namespace

void MMGameRechargeViewModel::getHotGame()
{
    std::weak_ptr<MMGameRechargeViewModel> weakSelf = weak_from_this();
    postWithSession(
        apiCardGetHotGame(), {},
        [weakSelf](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->applyHotGames(data);
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            auto page = self ? self->vc.lock() : nullptr;
            if (!page)
                return;
            hideLoading(*page->view());
            showMessage(*page->view(), message);
            // A list that never loaded offers to try again.
            auto table = tableOf(page);
            if (table && table->nodataView && table->hotDatas.value().isNull())
                table->nodataView->setHidden(false);
        });
}

void MMGameRechargeViewModel::applyHotGames(const JSON& data)
{
    JSON hot = JSON::array();
    JSON others = JSON::array();
    for (const JSON& game : data.arrayValue())
        (game["hot"].boolValue() ? hot : others).append(game);
    auto page = vc.lock();
    auto table = tableOf(page);
    if (table)
        table->hotDatas.setValue(hot);
    GameGroups groups = groupGamesByFirstLetter(others);
    if (table) {
        table->indexs.setValue(std::move(groups.keys));
        table->datas.setValue(groups.groups);
        if (table->nodataView)
            table->nodataView->setHidden(true);
    }
    if (page)
        hideLoading(*page->view());
}

void MMGameRechargeViewModel::bindView()
{
    auto page = vc.lock();
    auto table = tableOf(page);
    if (page && page->gameView && page->gameView->searchButton && table && table->nodataView) {
        disposeBag_.insert(page->gameView->searchButton->tap().subscribeWeak(weak_from_this(),
            [](MMGameRechargeViewModel& model, const rx::Unit&) { model.openSearch(); }));
        disposeBag_.insert(table->selectedGame.skip(1).bind(gameName));
        std::weak_ptr<MMGameRechargeViewModel> weakSelf = weak_from_this();
        table->nodataView->callBack = [weakSelf] {
            if (auto self = weakSelf.lock())
                self->getHotGame();
        };
    }
    disposeBag_.insert(gameName.skip(1).subscribeWeak(weak_from_this(),
        [](MMGameRechargeViewModel& model, const JSON&) { model.gameChosen(); }));
}

void MMGameRechargeViewModel::openSearch()
{
    auto page = vc.lock();
    if (!page)
        return;
    auto search = std::make_shared<MMSearchViewController>();
    auto table = tableOf(page);
    search->viewModel->datas.setValue(table ? table->datas.value() : JSON::null());
    std::weak_ptr<MMGameRechargeViewModel> weakSelf = weak_from_this();
    search->viewModel->callBack = [weakSelf](const JSON& game) {
        if (auto self = weakSelf.lock())
            self->gameName.accept(game);
    };
    page->show(search, nullptr);
}

void MMGameRechargeViewModel::gameChosen()
{
    const JSON game = gameName.value();
    auto page = vc.lock();
    if (callBack) {
        callBack(game);
        if (auto navigation = page ? page->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (!page)
        return;
    auto form = std::make_shared<MMGameRecFillInfoViewController>();
    form->viewModel->gameModel.accept(game);
    page->show(form, nullptr);
}
