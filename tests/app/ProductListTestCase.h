#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/AlertWindowInterfaces.h"
#include "app/Class/Buy/MMProductListActions.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/ProductListModule.h"
#include "platform/foundation/JSON.h"
#include "tests/support/AppHarness.h"
#include "tests/support/CanonicalReplies.h"

// A goods list on a stub service: helpers for its rows, its replies and its requests. The list's
// adverts and row actions are left out (no actions handler), so only the list's own requests go out.
class ProductListTestCase : public AppHarness {
protected:
    static constexpr const char* listPath = "/api/Commodity/getCommodityList";

    void SetUp() override
    {
        AppHarness::SetUp();
        registerProductListModule();
        registerAlertWindowInterfaces();
        MMProductListActions::setFactory({});
    }

    // A goods row numbered n.
    static JSON goodsRow(int n)
    {
        return JSON::object({ { "commodityNo", "CS" + std::to_string(n) }, { "title", "商品" + std::to_string(n) },
            { "price", std::to_string(n) }, { "stock", "3" }, { "inputType", true } });
    }
    static JSON rows(int from, int count)
    {
        JSON list = JSON::array();
        for (int n = from; n < from + count; ++n)
            list.append(goodsRow(n));
        return list;
    }
    static JSON listReply(const JSON& list, int totalPage, bool showUnitPrice = true)
    {
        return CanonicalReplies::okEnvelope(
            JSON::object({ { "list", list }, { "totalPage", totalPage }, { "isShowDanjia", showUnitPrice } }));
    }
    static JSON choice(const std::string& id, const std::string& name)
    {
        return JSON::object({ { "id", id }, { "name", name } });
    }

    // Answers every list request with pages of 20 rows numbered by page, `totalPage` pages.
    void servePages(int totalPage)
    {
        server.route(listPath, [totalPage](const RecordedRequest& request) {
            const int page = std::stoi(request.queryValue("p").value_or("1"));
            return StubReply::json(listReply(rows((page - 1) * 20, page <= totalPage ? 20 : 0), totalPage));
        });
    }

    // Opens the list of game 7, goods type `type`, any area and any server, as the buy tab does.
    std::shared_ptr<MMProductListViewController> openList(const JSON& type = choice("1", "游戏币"))
    {
        auto list = std::make_shared<MMProductListViewController>();
        list->viewModel->gameArea.setValue(choice("-1", "游戏大区"));
        list->viewModel->gameName.setValue(choice("7", "剑影江湖"));
        list->viewModel->gameType.setValue(type);
        list->viewModel->gameService.setValue(choice("-1", "服务器"));
        showScreen(list);
        return list;
    }

    std::vector<RecordedRequest> listRequests() const { return server.requestsTo(listPath); }
    // Pumps until `count` list requests have been answered and handled.
    bool waitForListRequests(std::size_t count)
    {
        const bool arrived = waitUntil([&] { return listRequests().size() >= count; });
        for (int turn = 0; turn < 20; ++turn)
            waitUntil([] { return false; }, 0.01);
        return arrived;
    }
    static std::string pageOf(const RecordedRequest& request) { return request.queryValue("p").value_or(""); }

    // Waits for the analytics event (sent from a global queue); its logged line, or "" when it
    // did not come.
    std::string awaitEvent(const std::string& eventId)
    {
        const std::string prefix = "analytics.event " + eventId;
        waitUntil([&] { return !sdks->log->callsStartingWith(prefix).empty(); }, 2.0);
        auto calls = sdks->log->callsStartingWith(prefix);
        return calls.empty() ? std::string() : calls.back();
    }

    static JSON tableRows(const MMProductListViewController& list) { return list.tableView->datas.value(); }
};
