/*
 * Tests the buy tab's chain of choices (game, goods type, area, server) through a fixture that
 * shows the tab, picks rows on each page and reads the page titles, the selected page and the
 * requests the fake server received. Each test checks which requests a choice sends or skips,
 * which later steps a new choice clears, and what the goods list opened at the end receives. The
 * history button and window are covered too: a guest is sent to log in first, a logged-in user's
 * history row opens the goods list directly, and analytics events are counted.
 */
#include <gtest/gtest.h>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMBuyOptionsViewModel.h"
#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Sell/MMHistoryWindow.h"
#include "app/Class/Sell/MMSearchViewController.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "app/Class/Sell/MMSearchViewModel.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITabBar.h"
#include "platform/ui/UITabBarButton.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/GameChoiceTestCase.h"

namespace {

class BuyOptionsTests : public GameChoiceTestCase<MMBuyOptionsViewController> {
protected:
    void SetUp() override
    {
        GameChoiceTestCase::SetUp();
        // Answers every buy history request with an empty array; the history window test routes
        // real rows again after this runs.
        routeData(buyHistoryPath, JSON::array());
    }

    void showBuyTab() { showTab("我要买"); }

    // Dereferences screen->viewModel, so it may only be called once a test has shown the tab or
    // assigned screen.
    MMBuyOptionsViewModel& model() { return *screen->viewModel; }
};

// Tests that game → type → area → server sends each request and opens the goods list with the four rows.
TEST_F(BuyOptionsTests, ChainOfChoicesOpensTheGoodsList)
{
    showBuyTab();
    EXPECT_EQ(titles(), (std::vector<std::string> { "游戏名称", "物品类型", "游戏大区", "服务器" }));
    chooseUpToServerPage();
    // Picks the second server, so the list below must receive servers()[1] while the other steps
    // carry their first rows.
    pick(*screen->gameServiceVC, 1);

    // at(0) fails the test with an exception when no request was sent, instead of reading a
    // missing entry.
    const auto type = server.requestsTo(typeListPath).at(0);
    EXPECT_EQ(type.formValue("gameId"), "1");
    EXPECT_EQ(type.formValue("ispublish"), "0");
    const auto area = server.requestsTo(areaListPath).at(0);
    EXPECT_EQ(area.formValue("gameId"), "1");
    EXPECT_EQ(area.formValue("isAllServer"), "0");
    const auto serverRequest = server.requestsTo(serverListPath).at(0);
    EXPECT_EQ(serverRequest.formValue("areaId"), "101");
    EXPECT_EQ(serverRequest.formValue("isAllServer"), "0");
    EXPECT_EQ(titles(), (std::vector<std::string> { "剑影江湖", "游戏币", "电信一区", "一区2服" }));

    auto list = std::dynamic_pointer_cast<MMProductListViewController>(topScreen());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->viewModel->gameName.value(), games()[0]);
    EXPECT_EQ(list->viewModel->gameType.value(), goodsTypes()[0]);
    EXPECT_EQ(list->viewModel->gameArea.value(), areas()[0]);
    EXPECT_EQ(list->viewModel->gameService.value(), servers()[1]);
}

// Tests that launching leaves the buy tab's screen unloaded (no view, no request of its own), and
// that the first tap on its tab loads it then, on screen with its pages and its game list.
TEST_F(BuyOptionsTests, TabLoadsOnItsFirstSelection)
{
    launch();
    auto tabs = tabBarController();
    ASSERT_TRUE(tabs);
    auto navigation = std::dynamic_pointer_cast<UINavigationController>(tabs->viewControllers().at(MMTabBarViewController::buyTabIndex));
    ASSERT_TRUE(navigation);
    screen = std::dynamic_pointer_cast<MMBuyOptionsViewController>(navigation->viewControllers().front());
    ASSERT_TRUE(screen);
    // Launching still asks for the hot games; waiting for that request and settling keeps the
    // checks that the buy tab sent nothing from passing too early.
    ASSERT_TRUE(waitForRequests(hotGamesPath, 1));
    settle();
    EXPECT_FALSE(navigation->isViewLoaded());
    EXPECT_FALSE(screen->isViewLoaded());
    EXPECT_TRUE(server.requestsTo(gameListPath).empty());

    // The first tap on the buy tab's button is what loads its screen and sends the game list
    // request.
    ASSERT_TRUE(driver->tap(*tabs->tabBar()->itemButtons().at(MMTabBarViewController::buyTabIndex)));
    ASSERT_TRUE(waitForRequests(gameListPath, 1));
    settle();
    ASSERT_TRUE(screen->isViewLoaded());
    EXPECT_TRUE(screen->view()->isDescendantOfView(tabs->view().get()));
    EXPECT_EQ(titles(), (std::vector<std::string> { "游戏名称", "物品类型", "游戏大区", "服务器" }));
    EXPECT_TRUE(driver->findByText("剑影江湖"));
}

// Tests that another game clears the later steps and reloads the types; the same game requests nothing.
TEST_F(BuyOptionsTests, AnotherGameClearsTheLaterSteps)
{
    showBuyTab();
    chooseUpToServerPage();
    // Goes back to the game page through the page control, leaving the chosen type, area and
    // server in place.
    screen->pageControl->selectIndex(0);

    // Taps the game already chosen, which must move on to the type page without a second type
    // request and keep the area.
    ASSERT_TRUE(tapRow(*screen->gameNameVC->tableView, 0, 1));
    settle();
    EXPECT_EQ(server.requestsTo(typeListPath).size(), 1u) << "the same game requests nothing";
    EXPECT_EQ(selectedPage(), 1);
    EXPECT_FALSE(model().gameArea.value().isNull());

    chooseAnotherGameAndExpectTheLaterStepsCleared();
}

// Tests that the same type again reloads the areas while the same area again requests nothing.
TEST_F(BuyOptionsTests, SameTypeReloadsAreasButSameAreaRequestsNothing)
{
    showBuyTab();
    chooseUpToServerPage();
    screen->pageControl->selectIndex(2);
    // Picking the area already chosen sends no server request (the count stays at the chain's one)
    // but still moves to the server page.
    pick(*screen->gameAreaVC, 0);
    settle();
    EXPECT_EQ(server.requestsTo(serverListPath).size(), 1u);
    EXPECT_EQ(selectedPage(), 3);

    screen->pageControl->selectIndex(1);
    // The same type again is treated as new: it clears the area, puts back the area page's
    // placeholder title, moves to that page and asks for the areas a second time.
    pick(*screen->gameTyoeVC, 0);
    EXPECT_TRUE(model().gameArea.value().isNull());
    EXPECT_EQ(titles()[2], "游戏大区");
    EXPECT_EQ(selectedPage(), 2);
    EXPECT_TRUE(waitForRequests(areaListPath, 2));
}

// Tests that a goods type handed in from a link sends the next game straight to the area page.
TEST_F(BuyOptionsTests, HandedInTypeSkipsTheTypePage)
{
    showBuyTab();
    // Marks the type as handed in before it arrives, so accepting it sets the type title but
    // leaves the game page selected.
    screen->isSelectType = true;
    screen->gameTyoeVC->viewModel->selectedModel.accept(JSON::object({ { "id", "-6" }, { "name", "游戏账号" } }));
    EXPECT_EQ(titles()[1], "游戏账号");
    EXPECT_EQ(selectedPage(), 0);

    ASSERT_TRUE(tapRow(*screen->gameNameVC->tableView, 0, 1));
    ASSERT_TRUE(waitForRequests(areaListPath, 1));
    EXPECT_EQ(server.requestsTo(areaListPath).at(0).formValue("gameId"), "1");
    // A handed-in type sends no isAllServer value, unlike the "0" of the normal chain.
    EXPECT_EQ(server.requestsTo(areaListPath).at(0).formValue("isAllServer"), "");
    EXPECT_EQ(selectedPage(), 2);
    EXPECT_TRUE(server.requestsTo(typeListPath).empty());
    EXPECT_EQ(model().gameType.value()["id"].stringValue(), "-6");

    // Tapping the type title drops the handed-in mark, goes to the type page and asks for the
    // types after all.
    tapTitle(1);
    ASSERT_TRUE(waitForRequests(typeListPath, 1));
    EXPECT_FALSE(screen->isSelectType);
    EXPECT_EQ(selectedPage(), 1);
}

// Tests that the history button asks a guest to log in, and opens the history after a login.
TEST_F(BuyOptionsTests, HistoryButtonNeedsALogin)
{
    showBuyTab();
    EXPECT_TRUE(server.requestsTo(buyHistoryPath).empty()) << "a guest's appearance asks for no history";
    driver->tap(*screen->rightButton);
    auto login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    // Leaving the login screen without logging in shows a toast; advancing 1.5 seconds lets it go
    // before the next tap.
    login->popBack();
    pump();
    EXPECT_EQ(visibleToastText(), "请登录");
    advance(1.5);

    driver->tap(*screen->rightButton);
    login = std::dynamic_pointer_cast<MMLoginViewController>(topScreen());
    ASSERT_TRUE(login);
    logIn();
    login->popBack();
    ASSERT_TRUE(waitForRequests(buyHistoryPath, 1));
    // The history window is added only after the request's answer arrives, so the test polls for
    // it.
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    EXPECT_EQ(model().history->superview(), screen->view());
    const auto events = analyticsEvents();
    // Both taps count as opening the history, the guest's included.
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Buy_Open_History"), 2);
}

// Tests that the history window toggles, closes on an outside touch and opens the chosen combination.
TEST_F(BuyOptionsTests, HistoryWindowOpensTheChosenCombination)
{
    logIn();
    routeData(buyHistoryPath, historyRows());
    showBuyTab();
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));

    driver->tap(*screen->rightButton);
    // A logged-in user's history opens as the tab appears, so this first tap closes it.
    EXPECT_FALSE(model().history);
    driver->tap(*screen->rightButton);
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    // A touch away from the window closes it.
    driver->tap(CGPoint { 187, 120 });
    EXPECT_FALSE(model().history);

    driver->tap(*screen->rightButton);
    ASSERT_TRUE(waitUntil([&] { return model().history != nullptr; }));
    // Choosing a row hands its area and server to the list directly; the tab's own game choice
    // stays empty.
    model().historyDidChoose(true, historyRows()[0]);
    auto list = std::dynamic_pointer_cast<MMProductListViewController>(topScreen());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->viewModel->gameArea.value(), JSON::object({ { "name", "电信一区" }, { "id", "101" } }));
    EXPECT_EQ(list->viewModel->gameService.value(), JSON::object({ { "name", "一区2服" }, { "id", "10102" } }));
    EXPECT_TRUE(model().gameName.value().isNull());
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Buy_Close_History"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(),
                  "KS630_Buy_Choose_History {\"areaName\":\"电信一区\",\"commodityName\":\"游戏币\",\"gameName\":"
                  "\"剑影江湖\",\"serverName\":\"一区2服\"}"),
        1);
}

// Tests that a history row without keys gives objects with empty texts.
TEST_F(BuyOptionsTests, HistoryChoiceOfAnIncompleteRowHasEmptyTexts)
{
    // Called without a screen; every key the row lacks becomes an empty text in the object built
    // for it.
    const auto choice = MMBuyOptionsViewModel::historyChoice(JSON::object({ { "gameName", "剑影江湖" } }));
    EXPECT_EQ(choice.game, JSON::object({ { "name", "剑影江湖" }, { "id", "" } }));
    EXPECT_EQ(choice.area, JSON::object({ { "name", "" }, { "id", "" } }));
}

} // namespace
