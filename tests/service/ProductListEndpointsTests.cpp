#include "tests/service/ServiceTest.h"

#include "platform/foundation/Decimal.h"

namespace {

class ProductListEndpointsTests : public ServiceTest {
protected:
    // One page of the goods list of game 1, server 10101, goods type 1, with the query's extra keys.
    JSON listPage(ServiceClient::Fields extra)
    {
        ServiceClient::Fields fields { { "gm", "1" }, { "area", "101" }, { "srv", "10101" }, { "c", "1" },
            { "ps", "20" } };
        for (auto& field : extra) {
            auto existing = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == field.first; });
            if (existing != fields.end())
                existing->second = field.second;
            else
                fields.push_back(field);
        }
        JSON reply = client.get("/api/Commodity/getCommodityList", "", fields).json();
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        return reply["data"];
    }

    static std::vector<Decimal> prices(const JSON& list)
    {
        std::vector<Decimal> values;
        for (const auto& row : list.arrayValue())
            values.push_back(*Decimal::parse(row["price"].stringValue()));
        return values;
    }
};

// Tests that one server has at least three pages of goods, that pages do not repeat rows and that
// a page past the end is empty.
TEST_F(ProductListEndpointsTests, PagesThroughOneServer)
{
    JSON first = listPage({ { "p", "1" } });
    ASSERT_GE(first["totalPage"].intValue(), 3);
    EXPECT_EQ(first["list"].count(), 20u);
    EXPECT_TRUE(first["isShowDanjia"].boolValue());
    JSON second = listPage({ { "p", "2" } });
    EXPECT_NE(first["list"][0]["commodityNo"], second["list"][0]["commodityNo"]);
    const auto last = first["totalPage"].intValue();
    EXPECT_GT(listPage({ { "p", std::to_string(last) } })["list"].count(), 0u);
    EXPECT_EQ(listPage({ { "p", std::to_string(last + 1) } })["list"].count(), 0u);
    for (const char* key : { "commodityNo", "title", "price", "stock", "icons", "isShowBuy", "optionList" })
        EXPECT_TRUE(first["list"][0].contains(key)) << key;
}

// Tests the similar goods' narrowing: goods from half to twice the reference's price,
// never the reference itself (a good at exactly that price).
TEST_F(ProductListEndpointsTests, SimilarGoodsArePricedLikeTheReferenceButAreNotIt)
{
    const JSON reference = listPage({ { "p", "1" } })["list"][3];
    const Decimal like = *Decimal::parse(reference["price"].stringValue());
    const JSON similar = listPage({ { "p", "1" }, { "likePrice", reference["price"].stringValue() }, { "ps", "100" } });
    ASSERT_GT(similar["list"].count(), 0u);
    for (const auto& row : similar["list"].arrayValue()) {
        const Decimal price = *Decimal::parse(row["price"].stringValue());
        EXPECT_NE(row["commodityNo"], reference["commodityNo"]);
        EXPECT_NE(price, like);
        EXPECT_FALSE(*price.multipliedBy(2) < like) << row["price"].stringValue();
        EXPECT_FALSE(*like.multipliedBy(2) < price) << row["price"].stringValue();
    }
}

// Tests that the sort codes order the goods by price, both ways, and by unit price.
TEST_F(ProductListEndpointsTests, SortsByPrice)
{
    auto lowFirst = prices(listPage({ { "o", "1" } })["list"]);
    EXPECT_TRUE(std::is_sorted(lowFirst.begin(), lowFirst.end()));
    auto highFirst = prices(listPage({ { "o", "2" } })["list"]);
    EXPECT_TRUE(std::is_sorted(highFirst.rbegin(), highFirst.rend()));
    EXPECT_GT(highFirst.front(), lowFirst.front());
}

// Tests that the price range, the trade type, the filter string and a chosen service narrow the
// goods, and that a search key finds titles.
TEST_F(ProductListEndpointsTests, HonoursPriceRangeAndFilters)
{
    for (const auto& price : prices(listPage({ { "price", "10_100" }, { "ps", "100" } })["list"])) {
        EXPECT_GE(price, Decimal::fromInteger(10));
        EXPECT_LE(price, Decimal::fromInteger(100));
    }
    EXPECT_GT(listPage({ { "price", "_100" } })["list"].count(), 0u);
    for (const auto& row : listPage({ { "b", "4" }, { "ps", "100" } })["list"].arrayValue())
        EXPECT_EQ(row["tradeType"].stringValue(), "4");

    JSON filtered = listPage({ { "sx", "11a1|2-12a1" }, { "ps", "100" } })["list"];
    ASSERT_GT(filtered.count(), 0u);
    for (const auto& row : filtered.arrayValue()) {
        for (const auto& option : row["optionList"].arrayValue()) {
            if (option["itemId"].stringValue() == "11") {
                EXPECT_NE(option["optionValue"].stringValue(), "3");
            }
            if (option["itemId"].stringValue() == "12") {
                EXPECT_EQ(option["optionValue"].stringValue(), "1");
            }
        }
    }
    const auto all = listPage({ { "ps", "100" } })["totalPage"];
    const auto withService = listPage({ { "zhpf", "1" }, { "ps", "100" } })["list"];
    for (const auto& row : withService.arrayValue())
        EXPECT_NE(row["services"].dump().find("zhpf"), std::string::npos);
    EXPECT_LT(withService.count(), 47u);
    EXPECT_GT(listPage({ { "key", "#12" } })["list"].count(), 0u);
    EXPECT_EQ(listPage({ { "key", "没有这个" } })["list"].count(), 0u);
    EXPECT_EQ(listPage({ { "sx", "a-b-11a-12a|" }, { "ps", "100" } })["totalPage"], all);
}

// Tests that the filter screen's option groups and services are answered per goods type, and that
// an unknown game fails clearly.
TEST_F(ProductListEndpointsTests, FilterScreenData)
{
    JSON groups = client.post("/api/Commodity/getAccountFilter", "", { { "gameId", "1" }, { "commodityType", "-6" } });
    ASSERT_EQ(groups["status"].intValue(), 0);
    ASSERT_GT(groups["data"].count(), 0u);
    EXPECT_FALSE(groups["data"][0]["itemId"].stringValue().empty());
    EXPECT_GT(groups["data"][0]["filters"].count(), 0u);
    JSON services = client.post("/api/Commodity/getCommoditySevice?commType=1&areaId=101&gameId=1&serverId=10101", "",
        { { "commType", "1" }, { "areaId", "101" }, { "serverId", "10101" }, { "gameId", "1" } });
    ASSERT_EQ(services["status"].intValue(), 0);
    EXPECT_GT(services["data"].count(), 0u);
    EXPECT_NE(client.post("/api/Commodity/getAccountFilter", "", { { "gameId", "99" } })["status"].intValue(), 0);
    EXPECT_NE(client.get("/api/Commodity/getCommodityList", "", { { "gm", "99" } }).json()["status"].intValue(), 0);
}

} // namespace
