#include "tests/service/ServiceTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"

namespace {

constexpr const char* listingPath = "/api/UserCenter/userCommotidyList";
constexpr const char* operationPath = "/api/UserCenter/operCommoditys";
constexpr const char* tradingPath = "/api/UserCenter/getTradingCommodity";
constexpr const char* formPath = "/app/submitListing";

// Sample listings of the demo user, one of each kind.
constexpr const char* onSale = "CS10101_1_30";
constexpr const char* offSale = "CS30102_1_34";
constexpr const char* soldInTrade = "CS10101_1_11";
constexpr const char* soldDone = "CS30101_1_13";
constexpr const char* refused = "CS20201_1_37";

class ListingEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    // A page of the listings as the app asks for it; `changes` are written over the keys.
    JSON page(const std::string& status, const ServiceClient::Fields& changes = {})
    {
        return client.post(listingPath, token,
            ServiceClient::withChanges({ { "status", status }, { "pageIndex", "1" }, { "isHistory", "0" }, { "startTime", "" },
                                           { "endTime", "" }, { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" },
                                           { "commodityType", "-1" }, { "businessType", "-1" }, { "isIndemnity", "0" },
                                           { "commodityNo", "" } },
                changes));
    }

    // Every listing of the status, over all pages.
    std::vector<JSON> all(const std::string& status, const ServiceClient::Fields& changes = {})
    {
        std::vector<JSON> rows;
        for (int index = 1;; ++index) {
            auto fields = changes;
            fields.push_back({ "pageIndex", std::to_string(index) });
            const JSON reply = page(status, fields);
            for (const JSON& row : reply["data"]["list"].arrayValue())
                rows.push_back(row);
            if (index >= reply["data"]["totalPage"].intValue())
                return rows;
        }
    }

    std::vector<std::string> numbers(const std::string& status, const ServiceClient::Fields& changes = {})
    {
        std::vector<std::string> found;
        for (const JSON& row : all(status, changes))
            found.push_back(row["commodityNo"].stringValue());
        return found;
    }

    JSON rowOf(const std::string& commodityNo)
    {
        for (const JSON& row : all("-1"))
            if (row["commodityNo"].stringValue() == commodityNo)
                return row;
        return JSON::null();
    }

    bool listed(const std::string& status, const std::string& commodityNo)
    {
        const auto found = numbers(status);
        return std::find(found.begin(), found.end(), commodityNo) != found.end();
    }

    int operate(int type, const std::string& list)
    {
        return static_cast<int>(client.post(operationPath, token, { { "commodityNoList", list }, { "type", std::to_string(type) } })["status"].intValue());
    }

    // The publish form's fields for a listing on 剑影江湖's 电信一区1服.
    static ServiceClient::Fields published(const ServiceClient::Fields& changes = {})
    {
        return ServiceClient::withChanges({ { "ID", "" }, { "gm", "1" }, { "c", "1" }, { "a", "101" }, { "srv", "10101" }, { "b", "4" },
                                              { "count", "2" }, { "perPiece", "500" }, { "price", "12.5" } },
            changes);
    }

    std::string token;
};

// Tests that the listings' endpoints and the listing form are for a logged-in user only.
TEST_F(ListingEndpointsTests, NeedALogin)
{
    for (const char* path : { listingPath, operationPath, tradingPath, formPath, "/api/UserCenter/GetSellHistoryGameList",
             "/api/UserCenter/GetSellHistoryGameListForSearch" })
        EXPECT_EQ(client.post(path, "", {})["status"].intValue(), 1002) << path;
}

// Tests the demo user's listings under each tab, ten a page and newest first, each row with the
// buttons its state allows.
TEST_F(ListingEndpointsTests, ListingsByTab)
{
    const std::map<std::string, std::size_t> counts { { "-1", 15 }, { "8", 4 }, { "2", 4 }, { "7", 5 }, { "3", 2 } };
    for (const auto& [status, count] : counts)
        EXPECT_EQ(all(status).size(), count) << status;
    const JSON first = page("-1");
    EXPECT_EQ(first["data"]["totalPage"].intValue(), 2);
    EXPECT_EQ(first["data"]["list"].count(), 10u);
    EXPECT_EQ(first["data"]["list"][0]["commodityNo"].stringValue(), onSale);
    EXPECT_EQ(page("-1", { { "pageIndex", "2" } })["data"]["list"].count(), 5u);

    struct Buttons {
        const char* commodityNo;
        const char* statusName;
        bool trading, edit;
        std::int64_t editAgain, takeOff;
        bool remove;
        std::int64_t putOn;
    };
    const Buttons table[] = {
        { onSale, "出售中", false, true, 0, 1, false, 0 },
        { offSale, "已下架", false, true, 0, 0, true, 1 },
        { soldInTrade, "已售完", true, false, 0, 0, false, 0 },
        { soldDone, "已售完", false, false, 0, 0, true, 0 },
        { refused, "审核失败", false, false, 1, 0, true, 0 },
    };
    for (const Buttons& expected : table) {
        const JSON row = rowOf(expected.commodityNo);
        EXPECT_EQ(row["statusName"].stringValue(), expected.statusName) << expected.commodityNo;
        EXPECT_EQ(row["ifShowJiaoyi"].boolValue(), expected.trading) << expected.commodityNo;
        EXPECT_EQ(row["ifShowEdit"].boolValue(), expected.edit) << expected.commodityNo;
        EXPECT_EQ(row["ifShowEditAgain"].intValue(), expected.editAgain) << expected.commodityNo;
        EXPECT_EQ(row["ifShowXiajia"].intValue(), expected.takeOff) << expected.commodityNo;
        EXPECT_EQ(row["ifShowShanchu"].boolValue(), expected.remove) << expected.commodityNo;
        EXPECT_EQ(row["ifShowShangjia"].intValue(), expected.putOn) << expected.commodityNo;
    }
    const JSON row = rowOf(soldInTrade);
    EXPECT_EQ(row["price"].stringValue(), "21.00");
    EXPECT_EQ(row["businessType"].intValue(), 4);
    EXPECT_EQ(row["game"].stringValue(), "1");
    EXPECT_EQ(row["server"].stringValue(), "10101");
    EXPECT_EQ(row["commodityType"].stringValue(), "1");
    EXPECT_EQ(row["areaName"].stringValue(), "电信一区");
}

// Tests that every sample listing shows its picture: its address (with "http:" put in front of
// one that starts with two slashes, as the row does) names a picture this service serves.
TEST_F(ListingEndpointsTests, EverySampleListingShowsItsPicture)
{
    const auto listings = all("-1");
    ASSERT_FALSE(listings.empty());
    for (const JSON& row : listings) {
        std::string address = row["images"].stringValue();
        SCOPED_TRACE(row["commodityNo"].stringValue() + " " + address);
        if (address.starts_with("//"))
            address = "http:" + address;
        ASSERT_TRUE(address.starts_with(service.baseURL() + "/images/"));
        const auto picture = client.send("GET", address.substr(service.baseURL().size()));
        EXPECT_EQ(picture.httpStatus, 200u);
        EXPECT_EQ(picture.contentType, "image/png");
    }
}

// Tests the filter's keys: a part of the listing number, the game, goods type and server by id, the
// indemnity switch, a range of days with its times; and refusals of what the app never sends.
TEST_F(ListingEndpointsTests, ListingFilter)
{
    EXPECT_EQ(numbers("-1", { { "commodityNo", "_-6_" } }), (std::vector<std::string> { "CS60101_-6_32", "CS60201_-6_2", "CS10102_-6_36" }));
    EXPECT_EQ(numbers("-1", { { "commodityType", "-6" } }).size(), 3u);
    for (const JSON& row : all("-1", { { "gameId", "1" }, { "serverId", "10101" } }))
        EXPECT_EQ(row["server"].stringValue(), "10101");
    EXPECT_EQ(numbers("-1", { { "gameId", "1" }, { "serverId", "10101" } }).size(), 2u);
    EXPECT_EQ(numbers("-1", { { "isIndemnity", "1" } }).size(), 4u);
    EXPECT_EQ(numbers("8", { { "isIndemnity", "1" } }), (std::vector<std::string> { onSale, "CS60101_-6_32" }));
    const Date now = Date::now();
    const std::string monthAgo = now.addingMonths(-1).format("yyyy-MM-dd");
    const std::string today = now.format("yyyy-MM-dd");
    EXPECT_EQ(numbers("-1", { { "startTime", monthAgo + " 00:00:00" }, { "endTime", today + " 23:59:59" } }).size(), 14u);

    const std::vector<ServiceClient::Fields> refusals {
        { { "status", "5" } }, { { "pageIndex", "0" } }, { { "gameId", "abc" } }, { { "isIndemnity", "2" } },
        { { "isHistory", "3" } }, { { "startTime", "2019/01/05 00:00:00" } },
        { { "startTime", today + " 00:00:00" }, { "endTime", monthAgo + " 23:59:59" } },
    };
    for (const auto& changes : refusals)
        EXPECT_EQ(page("-1", changes)["status"].intValue(), 3002) << changes.front().first << "=" << changes.front().second;
}

// Tests the operations: each moves the listing to its new tab or removes it; a list names several
// listings, each followed by a comma, and is done all or not at all; listings the operation does
// not apply to, unknown numbers and what the app never sends are refused.
TEST_F(ListingEndpointsTests, OperationsChangeTheListings)
{
    EXPECT_EQ(operate(2, onSale), 0);
    EXPECT_TRUE(listed("2", onSale));
    EXPECT_EQ(operate(1, std::string(onSale) + "," + offSale + ","), 0);
    EXPECT_TRUE(listed("8", onSale));
    EXPECT_TRUE(listed("8", offSale));

    // 下架 of a listing on sale together with a sold one: nothing changes.
    EXPECT_EQ(operate(2, std::string("CS40101_1_33,") + soldDone + ","), 3007);
    EXPECT_TRUE(listed("8", "CS40101_1_33"));

    const std::vector<std::pair<int, std::string>> refusals {
        { 3, onSale }, { 3, soldInTrade }, { 1, refused }, { 2, refused },
    };
    for (const auto& [type, number] : refusals)
        EXPECT_EQ(operate(type, number), 3007) << type << " " << number;
    EXPECT_EQ(operate(3, "CS99999_1_1,"), 3001);
    EXPECT_EQ(operate(4, soldDone), 3002);
    EXPECT_EQ(operate(3, ","), 3002);

    EXPECT_EQ(operate(3, std::string(refused) + "," + soldDone + ","), 0);
    EXPECT_TRUE(rowOf(refused).isNull());
    EXPECT_TRUE(rowOf(soldDone).isNull());
    EXPECT_EQ(all("-1").size(), 13u);
}

// Tests a listing's orders in trade: their count, the listing's business type and the first order;
// none for a listing whose orders are done; an unknown listing is refused.
TEST_F(ListingEndpointsTests, TradingOrdersOfAListing)
{
    const JSON trading = client.post(tradingPath, token, { { "commodityNo", soldInTrade } });
    EXPECT_EQ(trading["data"]["orderCount"].intValue(), 1);
    EXPECT_EQ(trading["data"]["businessType"].intValue(), 4);
    EXPECT_EQ(trading["data"]["orderNo"].stringValue(), "610031000001");
    const JSON done = client.post(tradingPath, token, { { "commodityNo", soldDone } });
    EXPECT_EQ(done["data"]["orderCount"].intValue(), 0);
    EXPECT_EQ(done["data"]["orderNo"].stringValue(), "");
    EXPECT_EQ(client.post(tradingPath, token, { { "commodityNo", "CS99999_1_1" } })["status"].intValue(), 3001);
}

// Tests the sell history (each place of the listings once, newest first, until deleted) and the
// filter's games (numeric ids, with the name under both keys the filter reads).
TEST_F(ListingEndpointsTests, SellHistoryAndGames)
{
    const JSON history = client.post("/api/UserCenter/GetSellHistoryGameList", token, {})["data"];
    // Two listings share the first place.
    ASSERT_EQ(history.count(), 14u);
    const JSON first = history[0];
    EXPECT_EQ(first["gameName"].stringValue(), "剑影江湖");
    EXPECT_EQ(first["gameid"].stringValue(), "1");
    EXPECT_EQ(first["commodityName"].stringValue(), "游戏币");
    EXPECT_EQ(first["commodityType"].stringValue(), "1");
    EXPECT_EQ(first["areaname"].stringValue(), "电信一区");
    EXPECT_EQ(first["areaId"].stringValue(), "101");
    EXPECT_EQ(first["servername"].stringValue(), "电信一区1服");
    EXPECT_EQ(first["serverId"].stringValue(), "10101");
    EXPECT_EQ(client.post("/api/UserCenter/DelHistoryGame", token,
                  { { "type", "1" }, { "server", "10101" }, { "commodityType", "1" }, { "businessType", "4" } })["status"].intValue(), 0);
    const JSON after = client.post("/api/UserCenter/GetSellHistoryGameList", token, {})["data"];
    EXPECT_EQ(after.count(), 13u);
    EXPECT_NE(after[0]["serverId"].stringValue(), "10101");

    const JSON games = client.post("/api/UserCenter/GetSellHistoryGameListForSearch", token, {})["data"];
    ASSERT_EQ(games.count(), 6u);
    EXPECT_TRUE(games[0]["id"].isNumber());
    EXPECT_EQ(games[0]["name"].stringValue(), "剑影江湖");
    EXPECT_EQ(games[0]["gameName"].stringValue(), "剑影江湖");
}

// Tests publishing through the form: the listing goes on sale under its game's names with the
// numbers typed; a game account needs its own business kind; places, kinds and numbers the panel
// and the pages never give are refused.
TEST_F(ListingEndpointsTests, PublishingAddsAListing)
{
    const JSON reply = client.post(formPath, token, published());
    ASSERT_EQ(reply["status"].intValue(), 0) << reply["msg"].stringValue();
    const std::string number = reply["data"]["commodityNo"].stringValue();
    EXPECT_EQ(numbers("8").front(), number);
    const JSON row = rowOf(number);
    EXPECT_EQ(row["title"].stringValue(), "剑影江湖 电信一区1服 游戏币 500×2件");
    EXPECT_EQ(row["price"].stringValue(), "12.50");
    EXPECT_EQ(row["number"].stringValue(), "2");
    EXPECT_EQ(row["businessType"].intValue(), 4);
    EXPECT_EQ(client.post("/api/UserCenter/GetSellHistoryGameList", token, {})["data"][0]["serverId"].stringValue(), "10101");

    const JSON account = client.post(formPath, token, published({ { "c", "-6" }, { "b", "5" } }));
    ASSERT_EQ(account["status"].intValue(), 0);
    EXPECT_EQ(rowOf(account["data"]["commodityNo"].stringValue())["businessType"].intValue(), 5);

    const std::vector<ServiceClient::Fields> refusals {
        { { "c", "-6" } }, { { "b", "5" } }, { { "srv", "99999" } }, { { "a", "102" } }, { { "gm", "2" } }, { { "c", "7" } },
        { { "count", "0" } }, { { "count", "101" } }, { { "count", "1.5" } }, { { "perPiece", "0" } }, { { "perPiece", "" } },
        { { "price", "0" } }, { { "price", "-1" } }, { { "price", "1.234" } }, { { "price", "12345678" } },
    };
    for (const auto& changes : refusals)
        EXPECT_EQ(client.post(formPath, token, published(changes))["status"].intValue(), 3002)
            << changes.front().first << "=" << changes.front().second;
    EXPECT_EQ(numbers("8").size(), 6u);
}

// Tests changing a listing through the form with its number: the numbers change and a listing the
// review refused goes on sale again; a sold-out or unknown listing is refused. The modify page
// starts from the listing's numbers.
TEST_F(ListingEndpointsTests, ChangingAListing)
{
    EXPECT_EQ(client.post(formPath, token, published({ { "ID", onSale }, { "count", "3" }, { "price", "30" } }))["status"].intValue(), 0);
    EXPECT_EQ(rowOf(onSale)["number"].stringValue(), "3");
    EXPECT_EQ(rowOf(onSale)["price"].stringValue(), "30.00");
    EXPECT_EQ(client.post(formPath, token, published({ { "ID", refused } }))["status"].intValue(), 0);
    EXPECT_TRUE(listed("8", refused));
    EXPECT_EQ(client.post(formPath, token, published({ { "ID", soldDone } }))["status"].intValue(), 3007);
    EXPECT_EQ(client.post(formPath, token, published({ { "ID", "CS99999_1_1" } }))["status"].intValue(), 3001);

    const std::string page = client.get("/app/modifyCommodity.aspx", token, { { "ID", onSale } }).body;
    EXPECT_NE(page.find("<span id=\"count\">3</span>"), std::string::npos);
    EXPECT_NE(page.find("<span id=\"price\">30.00</span>"), std::string::npos);
    EXPECT_NE(client.get("/app/modifyCommodity.aspx", token, { { "ID", "CS99999_1_1" } }).body.find("商品不存在"), std::string::npos);
}

} // namespace
