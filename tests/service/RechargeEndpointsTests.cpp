#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/service/ServiceTest.h"

namespace {

class RechargeEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    JSON post(const std::string& path, const ServiceClient::Fields& fields = {}) { return client.post(path, token, fields); }
    JSON payInfo(const std::string& orderNo, const std::string& type)
    {
        return post("/api/Order/getPayOrderInfo", { { "orderNo", orderNo }, { "type", type }, { "isMall", "0" } });
    }
    std::vector<std::string> history(const std::string& path)
    {
        std::vector<std::string> numbers;
        for (const JSON& row : post(path)["data"].arrayValue())
            numbers.push_back(row["phoneNo"].stringValue());
        return numbers;
    }

    std::string token;
};

// Tests the card games and their amounts, and the checks of a card order: the account, the amount,
// the count, and the area and server where the amount needs them; a good order is priced from
// its amount and paid through the cashier's data, and its account heads the history.
TEST_F(RechargeEndpointsTests, GameCardOrders)
{
    const JSON games = post("/api/Card/getHotGame")["data"];
    ASSERT_GE(games.count(), 3u);
    EXPECT_TRUE(games[0]["hot"].boolValue());
    EXPECT_FALSE(games[0].contains("prices"));
    EXPECT_EQ(post("/api/Card/getCardPriceList", { { "gameId", "1" } })["data"][0]["point"].stringValue(), "1000");
    EXPECT_EQ(post("/api/Card/getCardPriceList", { { "gameId", "999" } })["status"].intValue(), 3001);

    const ServiceClient::Fields good { { "account", "hero 1" }, { "gameId", "1" }, { "point", "3000" }, { "buyCount", "2" },
        { "areaId", "101" }, { "serverId", "10102" }, { "accountType", "" }, { "accountTypeName", "" } };
    const auto with = [&](const std::string& key, const std::string& value) {
        ServiceClient::Fields fields = good;
        for (auto& [name, current] : fields)
            if (name == key)
                current = value;
        return fields;
    };
    const std::vector<std::pair<ServiceClient::Fields, std::string>> refusals {
        { with("account", "  "), "请输入要充值的账号" },
        { with("point", "7"), "请选择充值面额" },
        { with("buyCount", "0"), "购买数量应为1-999" },
        { with("areaId", "-1"), "请选择游戏大区" },
        { with("serverId", "20101"), "请选择游戏服务器" },
    };
    for (const auto& [fields, message] : refusals)
        EXPECT_EQ(post("/api/Card/createCardOrder", fields)["msg"].stringValue(), message);

    const JSON reply = post("/api/Card/createCardOrder", good);
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    const std::string orderNo = reply["data"]["orderNo"].stringValue();
    const JSON pay = payInfo(orderNo, "3");
    ASSERT_EQ(pay["status"].intValue(), 0) << pay.dump();
    EXPECT_EQ(pay["data"]["orderPrice"].stringValue(), "58.80");
    EXPECT_EQ(history("/api/Card/getCardCZList").front(), "hero 1");
    const JSON detail = post("/api/Card/getCardOrderInfo", { { "orderNo", orderNo } })["data"];
    EXPECT_EQ(detail["gameAccount"].stringValue(), "hero 1") << "the account the user typed";

    // An amount without area and server needs neither.
    const JSON free = post("/api/Card/createCardOrder", { { "account", "a" }, { "gameId", "2" }, { "point", "150" },
        { "buyCount", "1" }, { "areaId", "-1" }, { "serverId", "-1" } });
    EXPECT_EQ(free["status"].intValue(), 0) << free.dump();
    EXPECT_EQ(client.post("/api/Card/getCardCZList")["status"].intValue(), 1002);
}

// Tests the number lookup by prefix (region and sale prices), its refusals, and the phone order:
// a denomination of the list, priced at its sale price, the number remembered.
TEST_F(RechargeEndpointsTests, PhoneCreditOrders)
{
    const JSON prices = post("/api/Card/getPhonePriceList")["data"];
    ASSERT_EQ(prices[0]["price"].intValue(), 1000);
    const JSON info = post("/api/Card/getPhoneInfo", { { "phoneNo", "13812345678" }, { "scale", "10" } });
    ASSERT_EQ(info["status"].intValue(), 0) << info.dump();
    EXPECT_EQ(info["data"].count(), prices.count());
    EXPECT_EQ(info["data"][0]["region"].stringValue(), "广东移动");
    EXPECT_EQ(info["data"][0]["returnPrice"].intValue(), 995);
    EXPECT_EQ(post("/api/Card/getPhoneInfo", { { "phoneNo", "1381234567" }, { "scale", "10" } })["msg"].stringValue(),
        "请输入正确的手机号");
    EXPECT_EQ(post("/api/Card/getPhoneInfo", { { "phoneNo", "17012345678" }, { "scale", "10" } })["msg"].stringValue(),
        "暂不支持该号段");

    EXPECT_EQ(post("/api/Card/createQQOrPhoneOrder", { { "phoneNo", "13812345678" }, { "type", "1" }, { "money", "999" } })["msg"]
                  .stringValue(),
        "请选择要充值的面额");
    const JSON reply = post("/api/Card/createQQOrPhoneOrder", { { "phoneNo", "15000000001" }, { "type", "1" }, { "money", "5000" } });
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    const JSON pay = payInfo(reply["data"]["orderNo"].stringValue(), "4");
    EXPECT_EQ(pay["data"]["orderPrice"].stringValue(), "49.50");
    EXPECT_EQ(history("/api/Card/getPhoneCZList"), (std::vector<std::string> { "15000000001", "13800138000", "18612345678" }));
}

// Tests the video categories, their products page by page, a product's information and stock, and
// the order: a count within the stock, "price" 0, priced with the wholesale price from its minimum.
TEST_F(RechargeEndpointsTests, VideoMembershipOrders)
{
    const JSON categories = post("/api/FilmMember/GetFmServerList")["data"];
    ASSERT_GE(categories.count(), 2u);
    const std::string category = categories[0]["id"].stringValue();
    const JSON second = post("/api/FilmMember/GetFmCommodityList", { { "serverid", category }, { "pageIndex", "2" }, { "pageSize", "10" } })["data"];
    EXPECT_EQ(second["pageCount"].intValue(), 2);
    EXPECT_EQ(second["list"].count(), 4u);
    const std::string product = second["list"][0]["commodityNo"].stringValue();
    EXPECT_EQ(post("/api/FilmMember/GetFmCommodityList", { { "serverid", "x" }, { "pageIndex", "1" }, { "pageSize", "10" } })["status"]
                  .intValue(),
        3001);

    const JSON first = post("/api/FilmMember/GetFmCommodityList", { { "serverid", category }, { "pageIndex", "1" }, { "pageSize", "10" } })["data"];
    const std::string monthly = first["list"][0]["commodityNo"].stringValue();
    const JSON info = post("/api/FilmMember/GetCommodityInfo", { { "commodityNo", monthly } })["data"];
    EXPECT_EQ(info["wholesaleminnum"].intValue(), 5);
    EXPECT_EQ(post("/api/FilmMember/GetFmCommodityNum", { { "commodityNo", monthly } })["data"].intValue(), 20);

    const auto order = [&](const std::string& count, const std::string& price) {
        return post("/api/FilmMember/CreateFmOrder",
            { { "commodityNo", monthly }, { "number", count }, { "remark", "" }, { "title", "t" }, { "price", price } });
    };
    EXPECT_EQ(order("21", "0")["msg"].stringValue(), "购买数量超出库存");
    EXPECT_EQ(order("1", "19.80")["msg"].stringValue(), "参数错误: price");
    const JSON reply = order("5", "0");
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    EXPECT_EQ(payInfo(reply["data"].stringValue(), "1")["data"]["orderPrice"].stringValue(), "92.50");
    EXPECT_FALSE(product.empty());
    // The order is a video membership wherever it shows: its detail, and the bought goods' list.
    const JSON detail = post("/api/FilmMember/GetFmOrderInfo", { { "orderNo", reply["data"].stringValue() } });
    EXPECT_EQ(detail["data"]["status"].intValue(), 0) << detail.dump();
    const JSON orderInfo = post("/api/Order/orderInfo", { { "orderNo", reply["data"].stringValue() } })["data"];
    EXPECT_EQ(orderInfo["gameId"].stringValue(), "598");
}

// Tests the video products as the list shows them: every row of every category has a name of its
// own and a picture the service serves under the reply's picture address.
TEST_F(RechargeEndpointsTests, VideoProductsHaveTheirOwnNamesAndPictures)
{
    std::set<std::string> titles;
    std::set<std::string> pictures;
    std::size_t rows = 0;
    for (const JSON& category : post("/api/FilmMember/GetFmServerList")["data"].arrayValue()) {
        const JSON page = post("/api/FilmMember/GetFmCommodityList",
            { { "serverid", category["id"].stringValue() }, { "pageIndex", "1" }, { "pageSize", "50" } })["data"];
        const std::string prefix = page["imgprefix"].stringValue();
        ASSERT_TRUE(prefix.starts_with(service.baseURL())) << prefix;
        for (const JSON& row : page["list"].arrayValue()) {
            ++rows;
            titles.insert(row["title"].stringValue());
            pictures.insert(row["image"].stringValue());
            const auto picture = client.send("GET", prefix.substr(service.baseURL().size()) + "/" + row["image"].stringValue());
            EXPECT_EQ(picture.httpStatus, 200u) << row.dump();
            EXPECT_EQ(picture.contentType, "image/png") << row.dump();
        }
    }
    EXPECT_EQ(rows, 23u);
    EXPECT_EQ(titles.size(), rows);
    EXPECT_EQ(pictures.size(), rows);
}

} // namespace
