#include "tests/service/ServiceTest.h"

namespace {

class ProductActionEndpointsTests : public ServiceTest {
protected:
    // The number of a good of the goods list (game 1, server 10101, game accounts).
    std::string firstAccountNumber()
    {
        const JSON reply = client.get("/api/Commodity/getCommodityList", "",
            { { "gm", "1" }, { "area", "101" }, { "srv", "10101" }, { "c", "-6" }, { "p", "1" }, { "ps", "20" } })
                               .json();
        return reply["data"]["list"][0]["commodityNo"].stringValue();
    }

    JSON record(const std::string& number, const std::string& token = "")
    {
        return client.post("/api/Commodity/commodityInfo", token, { { "commodityNo", number } });
    }

    JSON addToCart(const std::string& token, const std::string& number, const std::string& count = "1")
    {
        return client.post("/api/Order/UpdateCommNumber", token,
            { { "serverid", "10101" }, { "commodityno", number }, { "commoditynumber", count } });
    }
};

} // namespace

// Tests the list's adverts and retail offers: a banner and a floating advert with picture addresses,
// and retail rows with the keys of their order form.
TEST_F(ProductActionEndpointsTests, AdvertsAndRetailOffers)
{
    const JSON adverts = client.get("/api/Common/GetCommodityADList", "", { { "gameId", "1" }, { "commodityType", "1" } }).json();
    EXPECT_EQ(adverts["status"].intValue(), 0);
    EXPECT_FALSE(adverts["data"]["list"]["advertisementUrl"].stringValue().empty());
    EXPECT_FALSE(adverts["data"]["listFloat"]["advertisementUrl"].stringValue().empty());

    const JSON retail = client.get("/api/Commodity/getRetailTop", "",
        { { "gameid", "1" }, { "areaid", "101" }, { "serverid", "10101" }, { "ctypeid", "1" } })
                            .json();
    const JSON rows = retail["data"]["list"]["datas"];
    ASSERT_GE(rows.count(), 1u);
    for (const char* key : { "configId", "minNumber", "scale" })
        EXPECT_TRUE(rows[0].contains(key)) << key;
}

// Tests the product record: a listed good comes back with its options and picture list, an unknown
// number is a failure, not a crash.
TEST_F(ProductActionEndpointsTests, ProductRecordByNumber)
{
    const std::string number = firstAccountNumber();
    ASSERT_FALSE(number.empty());
    const JSON record = client.post("/api/Commodity/commodityInfo", "", { { "commodityNo", number } });
    EXPECT_EQ(record["status"].intValue(), 0);
    EXPECT_EQ(record["data"]["commodityNo"].stringValue(), number);
    EXPECT_TRUE(record["data"]["imgList"].isArray());
    EXPECT_GE(record["data"]["optionList"].count(), 1u);

    const JSON unknown = client.post("/api/Commodity/commodityInfo", "", { { "commodityNo", "no-such-good" } });
    EXPECT_NE(unknown["status"].intValue(), 0);
}

// Tests that favourites and the cart need a login and then accept a listed good.
TEST_F(ProductActionEndpointsTests, FavouriteAndCartNeedAUser)
{
    const std::string number = firstAccountNumber();
    EXPECT_EQ(client.post("/api/AppMyFavorite/AddMyFavorite", "", { { "CommodityNo", number } })["status"].intValue(), 1002);
    const std::string token = logIn();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(client.post("/api/AppMyFavorite/AddMyFavorite", token, { { "CommodityNo", number } })["status"].intValue(), 0);
    const JSON cart = client.post("/api/Order/UpdateCommNumber", token,
        { { "serverid", "10101" }, { "commodityno", number }, { "commoditynumber", "1" } });
    EXPECT_EQ(cart["status"].intValue(), 0);
}

// Tests the full product records the detail screens read: a good and an account with pictures, one
// of each without, what they say about buying (sold, relisted under a successor number), their
// guarantees, credit icons, areas and points price.
TEST_F(ProductActionEndpointsTests, ProductRecordsForGoodsAndAccounts)
{
    const JSON goods = record("CS10101_1_0")["data"];
    EXPECT_EQ(goods["commodityNo"].stringValue(), "CS10101_1_0");
    EXPECT_TRUE(goods["canBuy"].boolValue());
    EXPECT_EQ(goods["NewCommodityNo"].stringValue(), "");
    EXPECT_EQ(goods["serverId"].stringValue(), "10101");
    EXPECT_EQ(goods["commodityTypeName"].stringValue(), "游戏币");
    EXPECT_GT(goods["price"].floatValue(), 0);
    EXPECT_GT(goods["count"].intValue(), 0);
    EXPECT_NE(goods["kzuanPrice"].intValue(), 0);
    EXPECT_EQ(goods["imgList"].count(), 3u);
    EXPECT_TRUE(goods["unionServerList"].stringValue().starts_with("【电信一区】"));
    EXPECT_FALSE(goods["commodityRemark"].stringValue().empty());
    EXPECT_EQ(goods["sellerCredit"].count(), 1u);
    ASSERT_GE(goods["creditImg"].count(), 1u);
    EXPECT_FALSE(goods["creditImg"][0]["title"].stringValue().empty());
    EXPECT_FALSE(goods["creditImg"][0]["remark"].stringValue().empty());
    EXPECT_EQ(goods["cartCount"].intValue(), 0);
    EXPECT_EQ(goods["isFavorite"].intValue(), 0);

    // A game traded across all its servers lists every server: too long for one line.
    EXPECT_EQ(record("CS60101_1_0")["data"]["unionServerList"].stringValue(),
        "【魏国1服】【魏国2服】【魏国3服】【蜀国1服】【蜀国2服】【蜀国3服】【吴国1服】【吴国2服】【吴国3服】");
    EXPECT_EQ(record("CS10101_1_2")["data"]["imgList"].count(), 0u);
    const JSON account = record("CS10101_-6_0")["data"];
    EXPECT_EQ(account["imgList"].count(), 3u);
    EXPECT_EQ(account["kzuanPrice"].stringValue(), "0");
    EXPECT_GE(account["optionList"].count(), 1u);
    // Every kind states what its price buys: currency at its rate, other goods per piece.
    EXPECT_TRUE(goods["selTradeScale"].stringValue().starts_with("1元=")) << goods["selTradeScale"].stringValue();
    EXPECT_EQ(account["selTradeScale"].stringValue(), "1个=" + account["price"].stringValue() + "元");
    const JSON equipment = record("CS10101_2_0")["data"];
    EXPECT_EQ(equipment["selTradeScale"].stringValue(), "1件=" + equipment["price"].stringValue() + "元");
    EXPECT_EQ(record("CS10101_-6_2")["data"]["imgList"].count(), 0u);
    EXPECT_EQ(record("CS10101_1_3")["data"]["commodityRemark"].stringValue(), "");

    const JSON sold = record("CS10101_1_9")["data"];
    EXPECT_FALSE(sold["canBuy"].boolValue());
    EXPECT_EQ(sold["NewCommodityNo"].stringValue(), "");
    EXPECT_EQ(sold["statusInfo"].stringValue(), "该商品已售出");
    const JSON relisted = record("CS10101_1_7")["data"];
    EXPECT_FALSE(relisted["canBuy"].boolValue());
    EXPECT_EQ(relisted["NewCommodityNo"].stringValue(), "CS10101_1_8");
    EXPECT_TRUE(record("CS10101_1_8")["data"]["canBuy"].boolValue());
}

// Tests the cart: only a user may change it; an added good counts in the cart and in the records
// the user asks for afterwards; a change over the good's stock, below one, or with a count that is
// no number is refused, the refusal (-200006) carrying the current figures.
TEST_F(ProductActionEndpointsTests, CartCountsAndRefusals)
{
    EXPECT_EQ(addToCart("", "CS10101_-6_0")["status"].intValue(), 1002);
    const std::string token = logIn();
    const JSON added = addToCart(token, "CS10101_-6_0");
    ASSERT_EQ(added["status"].intValue(), 0);
    EXPECT_EQ(added["data"]["cartCount"].intValue(), 1);
    EXPECT_EQ(added["data"]["choicenumber"].intValue(), 1);
    EXPECT_EQ(added["data"]["number"].intValue(), 1);
    EXPECT_EQ(record("CS10101_1_0", token)["data"]["cartCount"].intValue(), 1);
    EXPECT_EQ(record("CS10101_1_0")["data"]["cartCount"].intValue(), 0);

    const JSON overStock = addToCart(token, "CS10101_-6_0");
    EXPECT_EQ(overStock["status"].intValue(), -200006);
    EXPECT_EQ(overStock["data"]["cartCount"].intValue(), 1);
    EXPECT_EQ(overStock["data"]["choicenumber"].intValue(), 1);
    const JSON belowOne = addToCart(token, "CS10101_-6_0", "-1");
    EXPECT_EQ(belowOne["status"].intValue(), -200006);
    EXPECT_EQ(belowOne["data"]["choicenumber"].intValue(), 1);

    EXPECT_EQ(addToCart(token, "CS10101_1_0")["data"]["cartCount"].intValue(), 2);
    EXPECT_EQ(addToCart(token, "CS10101_1_0", "x")["status"].intValue(), 3002);
    EXPECT_EQ(addToCart(token, "CS10101_1_0", "0")["status"].intValue(), 3002);
    EXPECT_EQ(addToCart(token, "no-such-good")["status"].intValue(), 3001);
}

// Tests the favourites: a user's favourite shows in the records that user asks for (never in a
// guest's); removing one takes the number and the type 1 (the app sends them in the query and the
// form), a second removal or one without the type fails, and a guest may do neither.
TEST_F(ProductActionEndpointsTests, FavouritesAddAndRemove)
{
    const std::string removal = "/api/AppMyFavorite/DelMyFavorite?CommodityNo=CS10101_-6_0&type=1";
    const ServiceClient::Fields fields { { "CommodityNo", "CS10101_-6_0" }, { "type", "1" } };
    EXPECT_EQ(client.post(removal, "", fields)["status"].intValue(), 1002);
    const std::string token = logIn();
    EXPECT_EQ(client.post("/api/AppMyFavorite/AddMyFavorite", token, { { "CommodityNo", "CS10101_-6_0" } })["status"].intValue(), 0);
    EXPECT_EQ(record("CS10101_-6_0", token)["data"]["isFavorite"].intValue(), 1);
    EXPECT_EQ(record("CS10101_-6_0")["data"]["isFavorite"].intValue(), 0);

    EXPECT_EQ(client.post("/api/AppMyFavorite/DelMyFavorite", token, { { "CommodityNo", "CS10101_-6_0" } })["status"].intValue(),
        3002);
    const JSON removed = client.post(removal, token, fields);
    EXPECT_EQ(removed["status"].intValue(), 0);
    EXPECT_EQ(removed["msg"].stringValue(), "取消收藏成功");
    EXPECT_EQ(record("CS10101_-6_0", token)["data"]["isFavorite"].intValue(), 0);
    EXPECT_NE(client.post(removal, token, fields)["status"].intValue(), 0);
}
