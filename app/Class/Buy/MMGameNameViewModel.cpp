#include "app/Class/Buy/MMGameNameViewModel.h"

#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/GameGrouping.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"

void MMGameNameViewModel::setup()
{
    auto page = vc.lock();
    if (!page)
        return;
    auto& bag = rx::appSubscriptionBag();
    if (page->tableView)
        bag.insert(page->tableView->clickCallBack.subscribeWeak(weak_from_this(),
            [](MMGameNameViewModel& model, const JSON& game) { model.gameName.accept(game); }));
    if (page->searchButton)
        bag.insert(page->searchButton->tap().subscribeWeak(weak_from_this(),
            [](MMGameNameViewModel& model, const rx::Unit&) { model.searchCallBack.onNext(); }));
    loadGameList();
    loadHotGames();
}

void MMGameNameViewModel::loadGameList()
{
    auto page = vc.lock();
    std::weak_ptr<MMGameNameViewController> weakPage = page;
    postShowingProgress(page ? std::weak_ptr<UIView>(page->view()) : std::weak_ptr<UIView>(),
        apiCommodityGetGameList(), {}, [weakPage](const JSON& data) {
            auto shown = weakPage.lock();
            if (!shown || !shown->tableView)
                return;
            GameGroups groups = groupGamesByFirstLetter(data);
            shown->tableView->indexs = std::move(groups.keys);
            shown->tableView->datas.accept(groups.groups);
        });
}

void MMGameNameViewModel::loadHotGames()
{
    std::weak_ptr<MMGameNameViewController> weakPage = vc;
    postWithSession(
        apiCommodityGetHotGames(), {},
        [weakPage](const JSON& data, const std::string&) {
            auto page = weakPage.lock();
            if (!page)
                return;
            hideLoading(*page->view());
            if (page->tableView)
                page->tableView->hots.accept(data);
        },
        [](const Error&, const std::string&) {});
}
