#include "tests/app/GoodsBrowsingTestCase.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/MMNetWorkMonitor.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/WorkerPool.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UITableView.h"
#include "tests/support/CanonicalReplies.h"

void GoodsBrowsingTestCase::TearDown()
{
    AppHarness::TearDown();
    MMNetWorkMonitor::resetSharedForTesting();
}

JSON GoodsBrowsingTestCase::game(const std::string& id, const std::string& name, const std::string& letter,
    const std::string& pinyin)
{
    return JSON::object({ { "id", id }, { "name", name }, { "firstCharactor", letter }, { "pinyin", pinyin },
        { "gameImage", "//img.example/game-" + id + ".png" } });
}

JSON GoodsBrowsingTestCase::games()
{
    return JSON::array({ game("1", "剑影江湖", "J", "jianyingjianghu"), game("2", "梦幻仙途", "M", "menghuanxiantu"),
        game("3", "魔域", "M", "moyu"), game("4", "Q版三国", "Q", "qbansanguo") });
}

JSON GoodsBrowsingTestCase::hotGames()
{
    return JSON::array({ JSON::object({ { "id", "1" }, { "name", "剑影江湖" }, { "gameImage", "//img.example/1.png" } }),
        JSON::object({ { "id", "2" }, { "name", "梦幻仙途" }, { "gameImage", "https://img.example/2.png" } }) });
}

JSON GoodsBrowsingTestCase::goodsTypes()
{
    return JSON::array({ JSON::object({ { "id", "1" }, { "name", "游戏币" }, { "isAllServer", "0" } }),
        JSON::object({ { "id", "-6" }, { "name", "游戏账号" }, { "isAllServer", "1" } }) });
}

JSON GoodsBrowsingTestCase::areas()
{
    return JSON::array({ JSON::object({ { "id", "101" }, { "name", "电信一区" } }),
        JSON::object({ { "id", "102" }, { "name", "网通一区" } }) });
}

JSON GoodsBrowsingTestCase::servers()
{
    return JSON::array({ JSON::object({ { "id", "10101" }, { "name", "一区1服" } }),
        JSON::object({ { "id", "10102" }, { "name", "一区2服" } }) });
}

JSON GoodsBrowsingTestCase::historyRows()
{
    return JSON::array({ JSON::object({ { "gameName", "剑影江湖" }, { "gameid", "1" }, { "commodityName", "游戏币" },
        { "commodityType", "1" }, { "areaname", "电信一区" }, { "areaId", "101" }, { "servername", "一区2服" },
        { "serverId", "10102" }, { "businessType", "1" }, { "images", "//img.example/1.png" } }) });
}

void GoodsBrowsingTestCase::routeData(const std::string& path, const JSON& data)
{
    server.route(path, StubReply::json(CanonicalReplies::okEnvelope(data)));
}

void GoodsBrowsingTestCase::routeFailure(const std::string& path, const std::string& message)
{
    server.route(path, StubReply::json(CanonicalReplies::failureEnvelope(1, message)));
}

void GoodsBrowsingTestCase::routePickers()
{
    routeData(gameListPath, games());
    routeData(hotGamesPath, hotGames());
    routeData(typeListPath, goodsTypes());
    routeData(areaListPath, areas());
    routeData(serverListPath, servers());
}

bool GoodsBrowsingTestCase::waitForRequests(const std::string& path, std::size_t count)
{
    return waitUntil([&] { return server.requestsTo(path).size() >= count; });
}

void GoodsBrowsingTestCase::settle()
{
    // Replies travel through real sockets; give them a few turns of the loop.
    for (int turn = 0; turn < 20; ++turn) {
        RunLoop::runUntil([] { return false; }, 0.01);
        pump();
    }
}

std::vector<std::string> GoodsBrowsingTestCase::analyticsEvents()
{
    // Events reach the analytics service from the global queue.
    WorkerPool::shared().waitUntilIdle(eventWaitSeconds);
    std::vector<std::string> events;
    const std::string prefix = "analytics.event ";
    for (const auto& call : sdks->log->calls())
        if (call.starts_with(prefix))
            events.push_back(call.substr(prefix.size()));
    return events;
}

void GoodsBrowsingTestCase::logIn()
{
    KSMMApp::shared().token.setValue("token-demo");
}

bool GoodsBrowsingTestCase::tapRow(UITableView& table, int row, int section)
{
    pump();
    table.scrollToRowAtIndexPath(IndexPath::forRow(row, section), UITableViewScrollPosition::None, false);
    pump();
    auto cell = table.cellForRowAtIndexPath(IndexPath::forRow(row, section));
    return cell && driver->tap(*cell);
}

bool GoodsBrowsingTestCase::tapItem(UICollectionView& collection, int item, int section)
{
    pump();
    auto cell = collection.cellForItemAtIndexPath(IndexPath::forItem(item, section));
    return cell && driver->tap(*cell);
}
