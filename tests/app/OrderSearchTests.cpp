#include <gtest/gtest.h>

#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Alert/MoneyList/MMMoneyListFilterWindow.h"
#include "app/Class/Me/Order/MyOrder/OrderCenter/MMOrderSearchViewController.h"
#include "platform/ui/UISearchBar.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/ListPickerTaps.h"
#include "tests/app/OrderListTestCase.h"

namespace {

class OrderSearchTests : public OrderListTestCase {
protected:
    static constexpr const char* gamesPath = "/api/UserCenter/GetBuyHistoryGameListForSearch";
    static constexpr const char* areasPath = "/api/Commodity/getAreaList";
    static constexpr const char* typesPath = "/api/Commodity/getCommodityTypeList";

    void SetUp() override
    {
        OrderListTestCase::SetUp();
        server.route(gamesPath, [this](const RecordedRequest&) { return gamesReply; });
        server.route(areasPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ area }))));
        server.route(typesPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ goodsType }))));
    }

    // The search opened from the centre's search button, with the list of `kind` on show.
    std::shared_ptr<MMOrderSearchViewController> openSearch(const std::string& kind = "购买的订单")
    {
        centre = openOrderCentre();
        if (kind != "购买的订单") {
            centre->viewModel->switchOrderKind(kind);
            pump();
        }
        EXPECT_TRUE(driver->tap(*centre->searchButton));
        pump();
        return std::dynamic_pointer_cast<MMOrderSearchViewController>(topScreen());
    }

    static std::string text(const std::weak_ptr<UILabel>& label) { return label.lock()->text(); }
    static CGFloat mask(const MMOrderSearchViewController& search) { return search.maskViewHeight.lock()->constant(); }

    void tapRow(const std::weak_ptr<UIButton>& row)
    {
        ASSERT_TRUE(driver->tap(*row.lock()));
        pump();
    }

    // Taps the row of this name in the open list picker.
    void pick(const MMOrderSearchViewController& search, const std::string& name)
    {
        ASSERT_TRUE(search.listAlert);
        tapListPickerRow(*driver, *search.listAlert, name);
        pump();
    }

    std::shared_ptr<MMMyOrderViewController> centre;
    const JSON game = JSON::object({ { "id", 12 }, { "name", "剑影江湖" } });
    const JSON otherGame = JSON::object({ { "id", 13 }, { "name", "梦幻仙途" } });
    const JSON area = JSON::object({ { "id", 101 }, { "name", "电信一区" } });
    const JSON server1 = JSON::object({ { "id", 10101 }, { "name", "一区1服" } });
    const JSON goodsType = JSON::object({ { "id", 1 }, { "name", "游戏币" } });
    StubReply gamesReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ game, otherGame })));
};

// Tests the search as the centre opens it before any search: one month back to today on the time
// row, "全部" on the other rows but the kind, which the list on show presets, and the mask of that
// kind.
TEST_F(OrderSearchTests, OpensPresetWithTheKindOnShow)
{
    struct Case {
        std::string shown;
        std::string kind;
        int isType;
        CGFloat mask;
    };
    for (const Case& item : std::vector<Case> {
             { "购买的订单", "寄售/担保/账号订单", 0, 0 },
             { "话费订单", "话费订单", 2, 136 },
             { "点卡订单", "点卡订单", 1, 45 },
         }) {
        auto search = openSearch(item.shown);
        ASSERT_TRUE(search);
        EXPECT_EQ(search->title(), "搜索订单");
        EXPECT_EQ(search->isType, item.isType);
        EXPECT_EQ(text(search->orderTypeLabel), item.kind);
        EXPECT_EQ(mask(*search), item.mask);
        EXPECT_EQ(text(search->timeLabel), "2018/01/05-2018/02/05");
        for (const auto& label : { search->gameNameLabel, search->gameAreaLabel, search->gameTypeLabel })
            EXPECT_EQ(text(label), "全部");
    }
}

// Tests the order of the criteria: areas need a game, goods types an area and server; the kind
// picker moves the mask.
TEST_F(OrderSearchTests, CriteriaAskForTheirPrerequisites)
{
    auto search = openSearch();
    tapRow(search->areaButton);
    EXPECT_EQ(visibleToastText(), "请先选择游戏");
    advance(2);
    search->gameName = game;
    tapRow(search->gameTypeButton);
    EXPECT_EQ(visibleToastText(), "请先选择游戏区服");
    advance(2);
    EXPECT_TRUE(server.requestsTo(areasPath).empty());
    EXPECT_TRUE(server.requestsTo(typesPath).empty());

    tapRow(search->typeButton);
    pick(*search, "寄售/担保/账号订单");
    EXPECT_FALSE(search->listAlert);
    EXPECT_EQ(mask(*search), 0);
    EXPECT_EQ(search->orderType["id"].stringValue(), "0");
    tapRow(search->typeButton);
    pick(*search, "话费订单");
    EXPECT_EQ(mask(*search), 136);
    EXPECT_EQ(text(search->orderTypeLabel), "话费订单");
    tapRow(search->typeButton);
    pick(*search, "点卡订单");
    EXPECT_EQ(mask(*search), 45);
}

// Tests the game picker: the list comes from the server once; picking the game shows it and
// clears area, server and goods type, picking it again changes nothing; a list without data says
// so and is asked for again next time.
TEST_F(OrderSearchTests, GamePickerLoadsOnceAndResetsTheRest)
{
    gamesReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::null()));
    auto search = openSearch();
    tapRow(search->gameNameButton);
    EXPECT_EQ(visibleToastText(), "您没有发布的游戏列表");
    EXPECT_FALSE(search->listAlert);
    advance(2);

    gamesReply = StubReply::json(CanonicalReplies::okEnvelope(JSON::array({ game, otherGame })));
    tapRow(search->gameNameButton);
    pick(*search, "剑影江湖");
    EXPECT_EQ(text(search->gameNameLabel), "剑影江湖");
    search->applyAreaChoice(area, server1);
    EXPECT_EQ(text(search->gameAreaLabel), "电信一区\\一区1服");
    tapRow(search->gameTypeButton);
    EXPECT_EQ(server.requestsTo(typesPath).at(0).formValue("gameId"), "12");
    EXPECT_EQ(server.requestsTo(typesPath).at(0).formValue("ispublish"), "0");
    pick(*search, "游戏币");
    EXPECT_EQ(text(search->gameTypeLabel), "游戏币");

    tapRow(search->gameNameButton);
    pick(*search, "剑影江湖");
    EXPECT_EQ(search->gameType, goodsType);
    EXPECT_EQ(search->gameArea, area);
    tapRow(search->gameNameButton);
    pick(*search, "梦幻仙途");
    EXPECT_TRUE(search->gameType.isNull());
    EXPECT_TRUE(search->gameArea.isNull());
    EXPECT_TRUE(search->gameService.isNull());
    EXPECT_EQ(text(search->gameAreaLabel), "全部");
    EXPECT_EQ(text(search->gameTypeLabel), "全部");
    EXPECT_EQ(server.requestsTo(gamesPath).size(), 2u);
}

// Tests the area picker: the areas of the chosen game load once and open the picker; a dismissal
// (which hands back the current choice) changes nothing.
TEST_F(OrderSearchTests, AreaPickerLoadsForTheGame)
{
    auto search = openSearch();
    search->gameName = game;
    tapRow(search->areaButton);
    const auto asked = server.requestsTo(areasPath);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].formValue("gameId"), "12");
    EXPECT_EQ(asked[0].formValue("isAllServer"), "0");
    ASSERT_TRUE(search->areaAlert);
    driver->tap(CGPoint { 20, 60 });
    pump();
    EXPECT_FALSE(search->areaAlert);
    EXPECT_EQ(text(search->gameAreaLabel), "全部");

    search->applyAreaChoice(area, server1);
    EXPECT_EQ(text(search->gameAreaLabel), "电信一区\\一区1服");
    tapRow(search->areaButton);
    EXPECT_EQ(server.requestsTo(areasPath).size(), 1u);
    driver->tap(CGPoint { 20, 60 });
    pump();
    EXPECT_EQ(search->gameArea, area);
    EXPECT_EQ(search->gameService, server1);
}

// Tests the hand-back: a range picked in the date window shows with "/" and goes back with "-";
// the search pops the screen and hands every criterion as it stands, the bar's keyword included;
// backing out hands nothing.
TEST_F(OrderSearchTests, SearchHandsBackEveryCriterion)
{
    auto search = openSearch();
    std::vector<std::string> handed;
    search->callBack = [&, toCentre = search->callBack](const std::string& keyword, const JSON& name, const JSON& type, const JSON& areaRow,
                           const JSON& serverRow, const std::string& start, const std::string& end, const JSON& kind,
                           int history) {
        handed.push_back(keyword + "|" + name.dump() + "|" + type.dump() + "|" + areaRow.dump() + "|" + serverRow.dump() + "|"
            + start + "|" + end + "|" + kind["id"].stringValue() + "|" + std::to_string(history));
        toCentre(keyword, name, type, areaRow, serverRow, start, end, kind, history);
    };
    tapRow(search->timeButton);
    ASSERT_TRUE(search->picker);
    ASSERT_TRUE(driver->tap(*driver->findByText("确定")));
    pump();
    EXPECT_FALSE(search->picker);
    EXPECT_EQ(text(search->timeLabel), "2018/01/05-2018/02/05");
    search->gameName = game;
    ASSERT_TRUE(driver->typeText(*search->searchBar.lock()->searchTextField(), "A123"));
    tapRow(search->searchButton);
    EXPECT_EQ(handed, (std::vector<std::string> { "A123|" + game.dump() + "|null|null|null|2018-01-05|2018-02-05|0|0" }));
    EXPECT_EQ(topScreen(), centre);

    ASSERT_TRUE(driver->tap(*centre->searchButton));
    pump();
    auto again = std::dynamic_pointer_cast<MMOrderSearchViewController>(topScreen());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->searchBar.lock()->text(), "A123");
    EXPECT_EQ(text(again->gameNameLabel), "剑影江湖");
    again->popBack();
    pump();
    EXPECT_EQ(centre->viewModel->commodityNo, "A123");
    EXPECT_EQ(topScreen(), centre);
}

} // namespace
