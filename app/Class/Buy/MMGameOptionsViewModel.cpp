#include "app/Class/Buy/MMGameOptionsViewModel.h"

#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "platform/rx/AppSubscriptionBag.h"

void MMGameOptionsViewModel::setup()
{
    auto page = vc.lock();
    auto table = page ? page->tableView : nullptr;
    if (!table)
        return;
    auto& bag = rx::appSubscriptionBag();
    bag.insert(datas.bind(table->datas));
    bag.insert(table->clickCallBack.subscribeWeak(weak_from_this(),
        [](MMGameOptionsViewModel& model, const JSON& row) { model.selectedModel.accept(row); }));
}

void MMGameOptionsViewModel::loadCommodityTypeList(const JSON& game)
{
    load(apiCommodityGetCommodityTypeList(), { { "gameId", game["id"].stringValue() }, { "ispublish", 0 } });
}

void MMGameOptionsViewModel::loadAreaList(const std::string& gameId, const std::string& isAllServer)
{
    load(apiCommodityGetAreaList(), { { "gameId", gameId }, { "isAllServer", isAllServer } });
}

void MMGameOptionsViewModel::loadServerList(const std::string& areaId, const std::string& isAllServer)
{
    load(apiCommodityGetServerList(), { { "areaId", areaId }, { "isAllServer", isAllServer } });
}

void MMGameOptionsViewModel::load(const std::string& url, const RequestParameters& parameters)
{
    const unsigned generation = ++loadGeneration_;
    std::weak_ptr<MMGameOptionsViewModel> weakSelf = weak_from_this();
    auto page = vc.lock();
    std::weak_ptr<UIView> view = page ? page->view() : nullptr;
    postShowingProgress(
        view, url, parameters,
        [weakSelf](const JSON& data) {
            if (auto self = weakSelf.lock())
                self->datas.accept(data);
        },
        [weakSelf, generation] {
            auto self = weakSelf.lock();
            return self && self->loadGeneration_ == generation;
        });
}
