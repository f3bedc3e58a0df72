#include <gtest/gtest.h>

#include <algorithm>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Sell/MMHistoryBackView.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Class/Sell/MMSellOptionsViewController.h"
#include "app/Class/Sell/MMSellOptionsViewModel.h"
#include "app/Expand/MMNoDataView.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "app/Expand/MMSellH5ViewController.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/GameChoiceTestCase.h"

namespace {

constexpr const char* sellHistoryPath = "/api/UserCenter/GetSellHistoryGameList";

class SellOptionsTests : public GameChoiceTestCase<MMSellOptionsViewController> {
protected:
    void SetUp() override
    {
        GameChoiceTestCase::SetUp();
        routeData(sellHistoryPath, JSON::array());
        // The publish pages never load here, so the screen keeps the title it was given (a page
        // that loads shows its own).
        server.route("/app/newPublish.aspx", StubReply::dropped());
        server.route("/app/newGaPublish.aspx", StubReply::dropped());
    }

    void showSellTab() { showTab(); }

    MMSellOptionsViewModel& model() { return *screen->viewModel; }

    std::shared_ptr<MMSellH5ViewController> publishPage() const
    {
        return std::dynamic_pointer_cast<MMSellH5ViewController>(topScreen());
    }

    std::string expectedPage(const std::string& page, const std::string& query) const
    {
        return server.baseURL() + "/app/" + page + "?" + query;
    }

};

// Tests that game → type → area → server sends each request, writes the names into the titles, logs
// the tagged lists' rows and opens the publish page with the four ids; the choices stay afterwards.
TEST_F(SellOptionsTests, ChainOfChoicesOpensThePublishPage)
{
    logIn();
    showSellTab();
    EXPECT_EQ(screen->title(), "我要卖");
    EXPECT_EQ(titles(), (std::vector<std::string> { "游戏名称", "物品类型", "游戏大区", "服务器" }));
    chooseUpToServerPage();
    pick(*screen->gameServiceVC, 1);

    EXPECT_EQ(server.requestsTo(typeListPath).at(0).formValue("gameId"), "1");
    EXPECT_EQ(server.requestsTo(typeListPath).at(0).formValue("ispublish"), "0");
    EXPECT_EQ(server.requestsTo(areaListPath).at(0).formValue("isAllServer"), "0");
    EXPECT_EQ(server.requestsTo(serverListPath).at(0).formValue("areaId"), "101");
    EXPECT_EQ(titles(), (std::vector<std::string> { "剑影江湖", "游戏币", "电信一区", "一区2服" }));

    auto page = publishPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), "我要卖");
    EXPECT_EQ(page->path, expectedPage("newPublish.aspx", "gm=1&c=1&a=101&srv=10102&b=4"));
    EXPECT_EQ(model().gameService.value(), servers()[1]);

    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    EXPECT_EQ(titles(), (std::vector<std::string> { "剑影江湖", "游戏币", "电信一区", "一区2服" }));
    EXPECT_EQ(selectedPage(), 3);
    pick(*screen->gameServiceVC, 1);
    ASSERT_TRUE(publishPage()) << "the same server again opens the page again";

    const auto events = analyticsEvents();
    const auto logged = [&](const std::string& event) { return std::count(events.begin(), events.end(), event); };
    EXPECT_EQ(logged("KS630_Sell_Game_Name {\"name\":\"剑影江湖\"}"), 1);
    EXPECT_EQ(logged("KS630_Sell_Game_Area_Name {\"name\":\"电信一区\"}"), 1);
    EXPECT_EQ(logged("KS630_Sell_Game_Service_Name {\"name\":\"一区2服\"}"), 2);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const std::string& event) {
        return event.find("游戏币") != std::string::npos;
    })) << "the goods-type list logs nothing";
}

// Tests the publish address of each goods kind: game accounts have their own page and business
// kind; the ids are percent-encoded, and a missing id leaves its value empty.
TEST_F(SellOptionsTests, PublishAddressOfEachGoodsKind)
{
    const auto row = [](const std::string& id) { return JSON::object({ { "id", id }, { "name", "x" } }); };
    struct Case {
        JSON type;
        JSON server;
        std::string page;
        std::string query;
    };
    const Case cases[] {
        { row("1"), row("10102"), "newPublish.aspx", "gm=1&c=1&a=101&srv=10102&b=4" },
        { row("-6"), row("10102"), "newGaPublish.aspx", "gm=1&c=-6&a=101&srv=10102&b=5" },
        { row("2"), row("9&b=5#x"), "newPublish.aspx", "gm=1&c=2&a=101&srv=9%26b%3D5%23x&b=4" },
        { JSON::object({ { "name", "无编号" } }), JSON::object(), "newPublish.aspx", "gm=1&c=&a=101&srv=&b=4" },
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(MMSellOptionsViewModel::publishPageAddress(row("1"), testCase.type, row("101"), testCase.server),
            expectedPage(testCase.page, testCase.query));
}

// Tests the clearing cascade: another game resets the later titles and empties the later lists
// before the new types load; the same game, type or area again only moves on, loading nothing.
TEST_F(SellOptionsTests, AnotherGameClearsTheLaterStepsAndTheSameChoiceOnlyMovesOn)
{
    logIn();
    showSellTab();
    chooseUpToServerPage();
    ASSERT_TRUE(waitUntil([&] { return !screen->gameServiceVC->viewModel->datas.value().isNull(); }));

    screen->pageControl->selectIndex(0);
    ASSERT_TRUE(tapRow(*screen->gameNameVC->tableView, 0, 1));
    screen->pageControl->selectIndex(1);
    pick(*screen->gameTyoeVC, 0);
    EXPECT_EQ(selectedPage(), 2);
    pick(*screen->gameAreaVC, 0);
    settle();
    EXPECT_EQ(selectedPage(), 3);
    EXPECT_EQ(server.requestsTo(typeListPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(areaListPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(serverListPath).size(), 1u);
    EXPECT_EQ(titles(), (std::vector<std::string> { "剑影江湖", "游戏币", "电信一区", "服务器" }));

    chooseAnotherGameAndExpectTheLaterStepsCleared();
    EXPECT_TRUE(screen->gameAreaVC->viewModel->datas.value().isNull()) << "the sell tab empties the later lists";
    EXPECT_TRUE(screen->gameServiceVC->viewModel->datas.value().isNull());
}

// Tests the login gate: a guest choosing a server sees the login screen; leaving it says "请登录"
// and opens nothing; after a login the page opens with the address a logged-in user gets.
TEST_F(SellOptionsTests, PublishingNeedsALogin)
{
    showSellTab();
    chooseUpToServerPage(1);
    pick(*screen->gameServiceVC, 0);
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    login->popBack();
    pump();
    EXPECT_EQ(visibleToastText(), "请登录");
    EXPECT_EQ(topScreen(), screen);
    advance(1.5);

    pick(*screen->gameServiceVC, 0);
    login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    logIn();
    login->popBack();
    pump();
    auto page = publishPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->path, expectedPage("newGaPublish.aspx", "gm=1&c=-6&a=101&srv=10101&b=5"));
    EXPECT_EQ(server.requestsTo(areaListPath).at(0).formValue("isAllServer"), "1");
}

// Tests the history button: a guest logs in first; the window opens even for an empty history, a
// second tap closes it, an outside touch closes it too; a failed history says why and opens none.
TEST_F(SellOptionsTests, HistoryButtonTogglesTheWindow)
{
    showSellTab();
    driver->tap(*screen->rightButton);
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    logIn();
    login->popBack();
    ASSERT_TRUE(waitForRequests(sellHistoryPath, 1));
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    EXPECT_EQ(model().history->superview(), screen->view());
    EXPECT_FALSE(model().history->isBuy);
    EXPECT_FALSE(model().history->noDataView()->isHidden()) << "an empty history still opens";

    driver->tap(*screen->rightButton);
    EXPECT_FALSE(model().history);
    driver->tap(*screen->rightButton);
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    driver->tap(CGPoint { 187, 120 });
    EXPECT_FALSE(model().history);

    routeFailure(sellHistoryPath, "服务繁忙");
    driver->tap(*screen->rightButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("服务繁忙"); }));
    EXPECT_FALSE(model().history);
    EXPECT_FALSE(visibleLoadingText());
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Sell_Open_History"), 4);
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Sell_Close_History"), 1);
}

// Tests that a chosen history row opens the publish page of its combination (a game account's
// page for type "-6") and leaves the pages as they were.
TEST_F(SellOptionsTests, HistoryRowOpensItsPublishPage)
{
    logIn();
    JSON row = historyRows()[0];
    row.set("commodityType", "-6");
    row.set("commodityName", "游戏账号");
    routeData(sellHistoryPath, JSON::array({ row }));
    showSellTab();
    driver->tap(*screen->rightButton);
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    driver->layout();
    ASSERT_TRUE(tapRow(*model().history->contentView->tableView.lock(), 0, 0));

    EXPECT_FALSE(model().history);
    auto page = publishPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->path, expectedPage("newGaPublish.aspx", "gm=1&c=-6&a=101&srv=10102&b=5"));
    EXPECT_TRUE(model().gameName.value().isNull());
    EXPECT_EQ(titles()[0], "游戏名称");
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(),
                  "KS630_Sell_Choose_History {\"areaName\":\"电信一区\",\"commodityName\":\"游戏账号\",\"gameName\":"
                  "\"剑影江湖\",\"serverName\":\"一区2服\"}"),
        1);
}

} // namespace
