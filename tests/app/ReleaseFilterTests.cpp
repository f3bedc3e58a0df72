#include <gtest/gtest.h>

#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Me/Release/MMReleaseSearchViewController.h"
#include "app/Expand/TabPagerScrollView.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/UITextField.h"
#include "tests/app/ListPickerTaps.h"
#include "tests/app/ReleaseTestCase.h"

namespace {

class ReleaseFilterTests : public ReleaseTestCase {
protected:
    static constexpr const char* gamesPath = "/api/UserCenter/GetSellHistoryGameListForSearch";
    static constexpr const char* areasPath = "/api/Commodity/getAreaList";
    static constexpr const char* typesPath = "/api/Commodity/getCommodityTypeList";

    void SetUp() override
    {
        ReleaseTestCase::SetUp();
        server.route(gamesPath, [this](const RecordedRequest&) { return gamesReply; });
        server.route(areasPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ area }))));
        server.route(typesPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ goodsType }))));
    }

    std::shared_ptr<MMReleaseSearchViewController> openFilter(MMReleaseViewController& screen)
    {
        tap(screen.searchButton);
        return std::dynamic_pointer_cast<MMReleaseSearchViewController>(topScreen());
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }

    // Taps the row of this name in the open list picker.
    void pick(const MMReleaseSearchViewController& search, const std::string& name)
    {
        ASSERT_TRUE(search.listAlert);
        tapListPickerRow(*driver, *search.listAlert, name);
        settle();
    }

    // The value sent under `key` by the latest page request of `status`.
    std::string lastSent(const std::string& status, const std::string& key) const
    {
        const auto requests = pageRequests(status);
        return requests.empty() ? "(none)" : requests.back().formValue(key).value_or("(missing)");
    }

    static CGFloat contentHeight(const MMReleaseViewController& screen) { return screen.scrollView->contentSize().height; }

    const JSON game = JSON::object({ { "id", "12" }, { "name", "剑影江湖" } });
    const JSON otherGame = JSON::object({ { "id", "13" }, { "name", "梦幻仙途" } });
    const JSON area = JSON::object({ { "id", 101 }, { "name", "电信一区" } });
    const JSON server1 = JSON::object({ { "id", 10101 }, { "name", "一区1服" } });
    const JSON goodsType = JSON::object({ { "id", 1 }, { "name", "游戏币" } });
    StubReply gamesReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ game, otherGame })));
};

// Tests the filter opened with none in force: the last month and "全部" everywhere; searching at
// once hands back those days, so the result bar shows and the list shown reloads for the month;
// the other lists reload when next shown; a tap on the bar clears it all and reloads without a
// filter.
TEST_F(ReleaseFilterTests, SearchWithoutChoicesFiltersTheLastMonth)
{
    auto screen = openListings();
    swipeTo(*screen, 1);
    auto search = openFilter(*screen);
    ASSERT_TRUE(search);
    EXPECT_EQ(search->title(), "搜索商品");
    EXPECT_EQ(text(search->timeLabel), "2018/01/05-2018/02/05");
    for (const auto& label : { search->gameNameLabel, search->areaLabel, search->gameTypeLabel })
        EXPECT_EQ(text(label), "全部");
    EXPECT_FALSE(search->noProductButton.lock()->isSelected());

    tap(search->searchButton.lock());
    EXPECT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->viewModel->start, "2018/01/05");
    EXPECT_EQ(screen->resultButton->frame().height(), 30);
    EXPECT_EQ(contentHeight(*screen), TabPagerScrollView::pageHeight() - 30);
    EXPECT_EQ(lastSent("8", "startTime"), "2018-01-05 00:00:00");
    EXPECT_EQ(lastSent("8", "endTime"), "2018-02-05 23:59:59");
    EXPECT_FALSE(table(*screen, 0).isload);
    tapMenu(*screen, 0);
    EXPECT_EQ(lastSent("-1", "startTime"), "2018-01-05 00:00:00");

    tap(screen->resultButton);
    EXPECT_EQ(screen->resultButton->frame().height(), 0);
    EXPECT_EQ(contentHeight(*screen), TabPagerScrollView::pageHeight());
    EXPECT_EQ(lastSent("-1", "startTime"), "");
    EXPECT_FALSE(screen->viewModel->hasFilter());
}

// Tests the choices: area and server need a game, the goods type an area and server; the game list
// is the seller's and loads once; another game resets area, server and type, the same one keeps
// them; a range from the date window shows with "/" and goes back with "-"; everything, the
// switch and the bar's number included, is handed back and sent.
TEST_F(ReleaseFilterTests, ChoicesAreHandedBackAndSent)
{
    auto screen = openListings();
    auto search = openFilter(*screen);
    tap(search->areaButton.lock());
    EXPECT_EQ(visibleToastText(), "请先选择游戏");
    advance(2);
    tap(search->gameNameButton.lock());
    pick(*search, "剑影江湖");
    EXPECT_EQ(text(search->gameNameLabel), "剑影江湖");
    tap(search->gameTypeButton.lock());
    EXPECT_EQ(visibleToastText(), "请先选择游戏区服");
    EXPECT_TRUE(server.requestsTo(typesPath).empty());
    advance(2);

    tap(search->areaButton.lock());
    EXPECT_EQ(server.requestsTo(areasPath).at(0).formValue("gameId"), "12");
    ASSERT_TRUE(search->areaAlert);
    driver->tap(CGPoint { 20, 60 });
    settle();
    EXPECT_FALSE(search->areaAlert);
    search->applyAreaChoice(area, server1);
    EXPECT_EQ(text(search->areaLabel), "电信一区\\一区1服");
    tap(search->gameTypeButton.lock());
    pick(*search, "游戏币");
    tap(search->gameNameButton.lock());
    pick(*search, "剑影江湖");
    EXPECT_EQ(search->gameType, goodsType) << "the same game keeps the rest";
    tap(search->gameNameButton.lock());
    pick(*search, "梦幻仙途");
    EXPECT_TRUE(search->gameArea.isNull());
    EXPECT_EQ(text(search->areaLabel), "全部");
    EXPECT_EQ(text(search->gameTypeLabel), "全部");
    EXPECT_EQ(server.requestsTo(gamesPath).size(), 1u);

    tap(search->timeButton.lock());
    ASSERT_TRUE(search->picker);
    ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
    settle();
    EXPECT_FALSE(search->picker);
    EXPECT_EQ(text(search->timeLabel), "2018/01/05-2018/02/05");
    tap(search->noProductButton.lock());
    ASSERT_TRUE(driver->typeText(*search->searchBar.lock()->searchTextField(), "A123"));
    search->searchBarSearchButtonClicked(*search->searchBar.lock());
    settle();

    EXPECT_EQ(topScreen(), screen);
    const auto& model = *screen->viewModel;
    EXPECT_EQ(model.searchText, "A123");
    EXPECT_EQ(model.gameName, otherGame);
    EXPECT_EQ(model.start, "2018-01-05");
    EXPECT_EQ(model.end, "2018-02-05");
    EXPECT_EQ(model.isIndemnity, 1);
    EXPECT_EQ(lastSent("-1", "gameId"), "13");
    EXPECT_EQ(lastSent("-1", "commodityNo"), "A123");
    EXPECT_EQ(lastSent("-1", "isIndemnity"), "1");
    EXPECT_EQ(lastSent("-1", "areaId"), "-1");
    EXPECT_EQ(lastSent("-1", "startTime"), "2018-01-05 00:00:00");

    // Opened again, the filter shows what is in force; a game handed in shows its "gameName".
    auto again = openFilter(*screen);
    EXPECT_EQ(again->searchBar.lock()->text(), "A123");
    EXPECT_EQ(text(again->gameNameLabel), "全部");
    EXPECT_TRUE(again->noProductButton.lock()->isSelected());
    EXPECT_EQ(text(again->timeLabel), "2018/01/05-2018/02/05");
}

// Tests what leaves the lists alone: going back hands nothing; the filter in force handed back
// unchanged reloads nothing; a filter emptied in the screen reloads the lists and the bar stays
// until it is tapped.
TEST_F(ReleaseFilterTests, UnchangedOrAbandonedFiltersReloadNothing)
{
    auto screen = openListings();
    auto search = openFilter(*screen);
    search->popBack();
    settle();
    EXPECT_FALSE(screen->viewModel->hasFilter());
    EXPECT_EQ(pageRequests("-1").size(), 1u);

    search = openFilter(*screen);
    tap(search->searchButton.lock());
    const std::size_t filtered = pageRequests("-1").size();
    EXPECT_EQ(filtered, 2u);
    search = openFilter(*screen);
    tap(search->searchButton.lock());
    EXPECT_EQ(pageRequests("-1").size(), filtered) << "the same filter again reloads nothing";

    screen->viewModel->applyFilter("", JSON::null(), JSON::null(), JSON::null(), JSON::null(), "", "", false);
    settle();
    EXPECT_EQ(pageRequests("-1").size(), filtered + 1);
    EXPECT_EQ(lastSent("-1", "startTime"), "");
    EXPECT_EQ(screen->resultButton->frame().height(), 30) << "the bar stays until tapped";
}

// Tests the listings opened with isFilter (the wallet's deposit entry): the bar shows, the first
// list loads with the indemnity filter, and a tap on the bar clears it and reloads.
TEST_F(ReleaseFilterTests, OpenedForIndemnifiedListings)
{
    auto screen = openListings(true);
    EXPECT_FALSE(screen->isFilter);
    EXPECT_EQ(screen->resultButton->frame().height(), 30);
    ASSERT_EQ(pageRequests("-1").size(), 1u);
    EXPECT_EQ(lastSent("-1", "isIndemnity"), "1");
    tap(screen->resultButton);
    EXPECT_EQ(screen->resultButton->frame().height(), 0);
    EXPECT_EQ(pageRequests("-1").size(), 2u);
    EXPECT_EQ(lastSent("-1", "isIndemnity"), "0");
}

} // namespace
