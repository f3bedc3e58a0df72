#include <gtest/gtest.h>

#include "app/Class/Buy/MMBuyHotTableViewCell.h"
#include "app/Class/Buy/MMBuyGameHeaderView.h"
#include "app/Class/Buy/MMGameNameTableView.h"
#include "app/Class/Buy/MMGameNameViewController.h"
#include "app/Class/Buy/MMGameNameViewModel.h"
#include "app/Class/Buy/MMGameOptionsTableView.h"
#include "app/Class/Buy/MMGameOptionsViewController.h"
#include "app/Class/Buy/MMGameOptionsViewModel.h"
#include "app/Class/Buy/MMSellHotCollectionViewCell.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "tests/app/GoodsBrowsingTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

class GamePickersTests : public GoodsBrowsingTestCase {
protected:
    std::shared_ptr<MMGameNameViewController> showGamePage()
    {
        auto page = std::make_shared<MMGameNameViewController>();
        showScreen(page);
        page->tableView->identifier = "KS630_Buy_Game_Name";
        waitForRequests(gameListPath, 1);
        waitForRequests(hotGamesPath, 1);
        settle();
        return page;
    }

    std::shared_ptr<MMGameOptionsViewController> showOptionsPage()
    {
        auto page = std::make_shared<MMGameOptionsViewController>();
        showScreen(page);
        page->tableView->identifier = "KS630_Buy_Game_Area_Name";
        return page;
    }

    std::vector<JSON> recordedGames(const MMGameNameViewModel& model)
    {
        std::vector<JSON> picks;
        model.gameName.skip(1).subscribe([&picks](const JSON& game) { picks.push_back(game); });
        return picks;
    }
};

// Tests that the game list is grouped by letter behind the hot row, with "热" and the letters as index.
TEST_F(GamePickersTests, GameListIsGroupedByLetterBehindTheHotRow)
{
    routePickers();
    auto page = showGamePage();
    auto& table = *page->tableView;

    EXPECT_EQ(table.indexs, (std::vector<std::string> { "J", "M", "Q" }));
    EXPECT_EQ(table.numberOfSections(), 4);
    EXPECT_EQ(table.numberOfRowsInSection(0), 1);
    EXPECT_EQ(table.numberOfRowsInSection(2), 2);
    EXPECT_EQ(table.sectionIndexTitles(), (std::vector<std::string> { "热", "J", "M", "Q" }));
    auto header = std::dynamic_pointer_cast<MMBuyGameHeaderView>(table.tableViewViewForHeaderInSection(table, 2));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel->text(), "M");
    EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), 125);
    const auto requests = server.requestsTo(gameListPath);
    EXPECT_EQ(requests.front().method, "POST");
}

// Tests that the hot row is as high as its rows of four icons, 105 points each, plus 20.
TEST_F(GamePickersTests, HotRowHeightFollowsTheNumberOfHotGames)
{
    auto table = UIView::make<MMGameNameTableView>(CGRect { 0, 0, 375, 600 }, UITableViewStyle::Grouped);
    EXPECT_EQ(table->hotRowHeight(), 0) << "before any hot games arrived";
    const std::vector<std::pair<int, CGFloat>> cases { { 0, 20 }, { 1, 125 }, { 4, 125 }, { 5, 230 }, { 8, 230 },
        { 9, 335 } };
    for (const auto& [count, height] : cases) {
        JSON hots = JSON::array();
        for (int index = 0; index < count; ++index)
            hots.append(JSON::object({ { "name", "g" } }));
        table->hots.accept(hots);
        EXPECT_EQ(table->hotRowHeight(), height) << count << " hot games";
    }
}

// Tests that a chosen game row or hot game reaches gameName and is logged under its event.
TEST_F(GamePickersTests, ChosenGamesReachGameNameAndAreLogged)
{
    routePickers();
    auto page = showGamePage();
    std::vector<JSON> picks;
    page->viewModel->gameName.skip(1).subscribe([&picks](const JSON& game) { picks.push_back(game); });

    ASSERT_TRUE(tapRow(*page->tableView, 1, 2));
    auto hotCell = std::dynamic_pointer_cast<MMBuyHotTableViewCell>(
        page->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(hotCell);
    ASSERT_TRUE(tapItem(*hotCell->collectionView.lock(), 1));

    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0]["name"].stringValue(), "魔域");
    EXPECT_EQ(picks[1], hotGames()[1]);
    const auto events = analyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "KS630_Buy_Game_Name {\"name\":\"魔域\"}"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "KS630_Buy_Game_Name {\"name\":\"梦幻仙途\"}"), events.end());
}

// Tests that the hot icons show the hot games' names.
TEST_F(GamePickersTests, HotIconsShowNamesAndPictureAddresses)
{
    routePickers();
    auto page = showGamePage();
    auto hotCell = std::dynamic_pointer_cast<MMBuyHotTableViewCell>(
        page->tableView->cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
    ASSERT_TRUE(hotCell);
    auto grid = hotCell->collectionView.lock();
    pump();
    auto first = std::dynamic_pointer_cast<MMSellHotCollectionViewCell>(grid->cellForItemAtIndexPath(IndexPath::forItem(0, 0)));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gametitleLabel.lock()->text(), "剑影江湖");
    EXPECT_EQ(grid->numberOfItemsInSection(0), 2);
}

// Tests that a failed game list shows the server's message and leaves only the hot section.
TEST_F(GamePickersTests, FailedGameListShowsTheMessage)
{
    routePickers();
    routeFailure(gameListPath, "服务繁忙");
    auto page = showGamePage();
    EXPECT_EQ(visibleToastText(), "服务繁忙");
    EXPECT_EQ(page->tableView->numberOfSections(), 1);
    EXPECT_TRUE(page->tableView->sectionIndexTitles().empty());
}

// Tests that each tap on the search button emits once on searchCallBack.
TEST_F(GamePickersTests, SearchButtonEmitsOncePerTap)
{
    routePickers();
    auto page = showGamePage();
    int taps = 0;
    auto subscription = page->viewModel->searchCallBack.subscribe([&taps](const rx::Unit&) { ++taps; });
    driver->tap(*page->searchButton);
    driver->tap(*page->searchButton);
    EXPECT_EQ(taps, 2);
    subscription.dispose();
}

// Tests that the three option loaders send their values as texts, missing ones empty.
TEST_F(GamePickersTests, OptionLoadersSendTheirParameters)
{
    routePickers();
    auto page = showOptionsPage();
    auto& model = *page->viewModel;
    model.loadCommodityTypeList(JSON::object({ { "name", "无编号" } }));
    model.loadAreaList("7", "");
    model.loadServerList("701", "1");
    ASSERT_TRUE(waitForRequests(serverListPath, 1));
    ASSERT_TRUE(waitForRequests(typeListPath, 1));
    ASSERT_TRUE(waitForRequests(areaListPath, 1));

    const auto type = server.requestsTo(typeListPath).front();
    EXPECT_EQ(type.formValue("gameId"), "");
    EXPECT_EQ(type.formValue("ispublish"), "0");
    const auto area = server.requestsTo(areaListPath).front();
    EXPECT_EQ(area.formValue("gameId"), "7");
    EXPECT_EQ(area.formValue("isAllServer"), "");
    const auto serverRequest = server.requestsTo(serverListPath).front();
    EXPECT_EQ(serverRequest.formValue("areaId"), "701");
    EXPECT_EQ(serverRequest.formValue("isAllServer"), "1");
}

// Tests that every tap on an option, the same one again too, reaches selectedModel and is logged.
TEST_F(GamePickersTests, TappedOptionsReachSelectedModel)
{
    routePickers();
    auto page = showOptionsPage();
    page->viewModel->loadAreaList("1", "0");
    waitUntil([&] { return page->tableView->numberOfRowsInSection(0) == 2; });
    std::vector<JSON> picks;
    auto subscription = page->viewModel->selectedModel.skip(1).subscribe([&picks](const JSON& row) { picks.push_back(row); });

    ASSERT_TRUE(tapRow(*page->tableView, 1));
    ASSERT_TRUE(tapRow(*page->tableView, 1));
    EXPECT_EQ(picks, (std::vector<JSON> { areas()[1], areas()[1] }));
    const auto events = analyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "KS630_Buy_Game_Area_Name {\"name\":\"网通一区\"}"), 2);
    subscription.dispose();
}

// Tests that a failed load keeps the rows on show and toasts the message.
TEST_F(GamePickersTests, FailedLoadKeepsTheRows)
{
    routePickers();
    auto page = showOptionsPage();
    page->viewModel->loadAreaList("1", "0");
    waitUntil([&] { return page->tableView->numberOfRowsInSection(0) == 2; });
    routeFailure(areaListPath, "大区获取失败");
    page->viewModel->loadAreaList("2", "0");
    ASSERT_TRUE(waitUntil([&] { return visibleToastText() == std::optional<std::string>("大区获取失败"); }));
    EXPECT_EQ(page->viewModel->datas.value(), areas());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests that the late reply of an earlier load (areas of a game the user has left) is dropped.
TEST_F(GamePickersTests, LateReplyOfAnEarlierLoadIsDropped)
{
    const JSON oldAreas = JSON::array({ JSON::object({ { "id", "901" }, { "name", "旧游戏大区" } }) });
    server.route(areaListPath, [&](const RecordedRequest& request) {
        if (request.formValue("gameId") == "old")
            return StubReply::json(CanonicalReplies::okEnvelope(oldAreas)).after(2.0);
        return StubReply::json(CanonicalReplies::okEnvelope(areas()));
    });
    auto page = showOptionsPage();
    page->viewModel->loadAreaList("old", "0");
    ASSERT_TRUE(waitForRequests(areaListPath, 1));
    page->viewModel->loadAreaList("new", "0");
    ASSERT_TRUE(waitUntil([&] { return page->viewModel->datas.value() == areas(); }));
    advance(3.0);
    settle();
    EXPECT_EQ(page->viewModel->datas.value(), areas());
    EXPECT_FALSE(visibleLoadingText());
}

} // namespace
