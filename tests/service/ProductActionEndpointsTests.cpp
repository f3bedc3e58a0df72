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
};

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

} // namespace
