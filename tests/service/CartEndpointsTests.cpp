#include <string>
#include <vector>

#include "platform/foundation/Decimal.h"
#include "tests/service/ServiceTest.h"

namespace {

// A logged-in demo user whose cart holds, for server 10101, game currency (with its scale),
// equipment (without one) and a sold good, and game currency of server 10102.
class CartEndpointsTests : public ServiceTest {
protected:
    void SetUp() override
    {
        token = logIn();
        for (const char* number : { "CS10101_1_0", "CS10101_2_0", "CS10101_1_9", "CS10102_1_0" })
            EXPECT_EQ(change(number, "1")["status"].intValue(), 0) << number;
    }

    JSON change(const std::string& number, const std::string& count)
    {
        return client.post("/api/Order/UpdateCommNumber", token,
            { { "serverid", "10101" }, { "commodityno", number }, { "commoditynumber", count } });
    }
    JSON cart(const std::string& serverId = "10101", const std::string& as = "")
    {
        return client.post("/api/Order/GetUserCartInfo", as.empty() ? token : as, { { "serverid", serverId } });
    }
    std::vector<std::string> numbers(const JSON& entries) const
    {
        std::vector<std::string> found;
        for (const JSON& entry : entries.arrayValue())
            found.push_back(entry["commodityNo"].stringValue());
        return found;
    }
    JSON post(const std::string& path, const std::string& numbersText, const std::string& serverId = "10101")
    {
        return client.post(path, token, { { "serverid", serverId }, { "commoditiesnos", numbersText } });
    }
    ServiceClient::Response openSigned(const std::string& pathAndQuery)
    {
        return client.send("GET", pathAndQuery + "&" + ServiceClient::formEncoded(client.signedFields(token)));
    }

    std::string token;
};

} // namespace

// Tests the cart of a server: its title, the goods that can be bought with their counts, prices,
// limits and scale (game currency only), the sold good apart with its status; another server's
// goods are not in it; a count changed since shows.
TEST_F(CartEndpointsTests, CartListsAServersGoodsByWhetherTheyCanBeBought)
{
    ASSERT_EQ(change("CS10101_2_0", "1")["status"].intValue(), 0);
    const JSON reply = cart();
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    const JSON data = reply["data"];
    EXPECT_EQ(data["serverlist"][0]["title"].stringValue(), "剑影江湖/电信一区/电信一区1服");
    EXPECT_EQ(numbers(data["canbuydata"]), (std::vector<std::string> { "CS10101_1_0", "CS10101_2_0" }));
    EXPECT_EQ(numbers(data["notbuydata"]), (std::vector<std::string> { "CS10101_1_9" }));
    const JSON currency = data["canbuydata"][0];
    EXPECT_EQ(currency["statusInfo"].stringValue(), "");
    EXPECT_EQ(currency["choicenumber"].intValue(), 1);
    EXPECT_GE(currency["number"].intValue(), 1);
    EXPECT_FALSE(currency["price"].stringValue().empty());
    EXPECT_TRUE(currency["proportion"].stringValue().starts_with("1元="));
    EXPECT_EQ(currency["proportion"].stringValue().find('\n'), std::string::npos);
    EXPECT_EQ(data["canbuydata"][1]["proportion"].stringValue(), "");
    EXPECT_EQ(data["canbuydata"][1]["choicenumber"].intValue(), 2);
    EXPECT_EQ(data["notbuydata"][0]["statusInfo"].stringValue(), "该商品已售出");

    EXPECT_EQ(numbers(cart("10102")["data"]["canbuydata"]), (std::vector<std::string> { "CS10102_1_0" }));
    EXPECT_TRUE(cart("10103")["data"]["canbuydata"].empty());
}

// Tests what the cart's endpoints refuse: a guest, a missing or unknown server, no numbers.
TEST_F(CartEndpointsTests, CartEndpointsCheckTheirRequest)
{
    struct Case {
        JSON reply;
        int status;
    };
    const Case cases[] = {
        { client.post("/api/Order/GetUserCartInfo", "", { { "serverid", "10101" } }), 1002 },
        { client.post("/api/Order/RemoveCartItems", "", { { "serverid", "10101" }, { "commoditiesnos", "CS10101_1_0" } }), 1002 },
        { client.post("/api/Order/ToCheckOut", "", { { "serverid", "10101" }, { "commoditiesnos", "CS10101_1_0" } }), 1002 },
        { cart(""), 3002 },
        { cart("99999"), 3001 },
        { post("/api/Order/RemoveCartItems", "|"), 3002 },
        { post("/api/Order/RemoveCartItems", "CS10101_1_0", ""), 3002 },
        { post("/api/Order/ToCheckOut", ""), 3002 },
    };
    for (const auto& refused : cases)
        EXPECT_EQ(refused.reply["status"].intValue(), refused.status) << refused.reply.dump();
    EXPECT_EQ(numbers(cart()["data"]["canbuydata"]).size(), 2u);
}

// Tests removal: the selected goods joined with "|", or a clearing list ending in "|"; numbers
// the cart does not hold, or that belong to another server, are passed over.
TEST_F(CartEndpointsTests, RemovalTakesTheNamedGoodsOut)
{
    ASSERT_EQ(post("/api/Order/RemoveCartItems", "CS10101_1_9|")["status"].intValue(), 0);
    EXPECT_TRUE(cart()["data"]["notbuydata"].empty());
    ASSERT_EQ(post("/api/Order/RemoveCartItems", "CS10101_1_0|CS10102_1_0|nothing")["status"].intValue(), 0);
    EXPECT_EQ(numbers(cart()["data"]["canbuydata"]), (std::vector<std::string> { "CS10101_2_0" }));
    EXPECT_EQ(numbers(cart("10102")["data"]["canbuydata"]), (std::vector<std::string> { "CS10102_1_0" }));
}

// Tests that a good bought on the one-item order form (the cart's buy button) leaves the cart, as
// a check-out of several goods does; the cart's other goods stay.
TEST_F(CartEndpointsTests, GoodOrderedAloneLeavesTheCart)
{
    const JSON order = client.post("/app/submitOrder", token, { { "ID", "CS10101_2_0" }, { "quantity", "1" }, { "roleName", "小明" } });
    ASSERT_EQ(order["status"].intValue(), 0) << order.dump();
    EXPECT_EQ(numbers(cart()["data"]["canbuydata"]), (std::vector<std::string> { "CS10101_1_0" }));
    EXPECT_EQ(numbers(cart("10102")["data"]["canbuydata"]), (std::vector<std::string> { "CS10102_1_0" }));
}

// Tests the check-out of several goods and their order form: goods the cart holds and sells are
// checked out, the form lists them with their total, and its order is priced from them and takes
// them out of the cart; a sold good or one not in the cart refuses the check-out.
TEST_F(CartEndpointsTests, CheckedOutGoodsBecomeOneOrder)
{
    EXPECT_EQ(post("/api/Order/ToCheckOut", "CS10101_1_0|CS10101_1_9")["status"].intValue(), 3008);
    EXPECT_EQ(post("/api/Order/ToCheckOut", "CS10101_1_0|CS10102_1_0")["status"].intValue(), 3008);
    const JSON checkedOut = post("/api/Order/ToCheckOut", "CS10101_1_0|CS10101_2_0");
    ASSERT_EQ(checkedOut["status"].intValue(), 0) << checkedOut.dump();

    const JSON entries = cart()["data"]["canbuydata"];
    const auto price = [&](int index) {
        return *Decimal::parse(entries[index]["price"].stringValue());
    };
    const std::string total = price(0).adding(price(1))->formatted(2);
    const auto form = openSigned("/app/newCreateMultipleOrders.aspx?ID=10101");
    EXPECT_EQ(form.httpStatus, 200u);
    EXPECT_NE(form.body.find(entries[0]["title"].stringValue() + " ×1"), std::string::npos);
    EXPECT_NE(form.body.find("¥" + total), std::string::npos) << form.body;

    const JSON order = client.post("/app/submitCartOrder", token, { { "ID", "10101" }, { "roleName", "小明" } });
    ASSERT_EQ(order["status"].intValue(), 0) << order.dump();
    const std::string orderNo = order["data"]["orderNo"].stringValue();
    EXPECT_EQ(order["data"]["payURL"].stringValue(), "/newpay.aspx?id=" + orderNo + "&order=1");
    const JSON payInfo = client.post("/api/Order/getPayOrderInfo", token, { { "orderNo", orderNo }, { "type", "1" }, { "isMall", "0" } });
    EXPECT_EQ(payInfo["status"].intValue(), 0) << payInfo.dump();
    EXPECT_NE(payInfo.dump().find(total), std::string::npos) << payInfo.dump();
    EXPECT_TRUE(cart()["data"]["canbuydata"].empty());

    // The checked-out goods are gone, so the form has nothing more to order.
    EXPECT_EQ(client.post("/app/submitCartOrder", token, { { "ID", "10101" } })["status"].intValue(), 3008);
    EXPECT_NE(openSigned("/app/newCreateMultipleOrders.aspx?ID=10101").body.find("没有待结算的商品"), std::string::npos);
}

// Tests that an order of several goods is told like an order of one: the lists give it its placed
// time (so it comes first, as the newest), its game and its trade tag; the detail its region and
// type; its route the time it was submitted.
TEST_F(CartEndpointsTests, CartOrderIsToldLikeASingleGoodsOrder)
{
    const JSON single = client.post("/app/submitOrder", token, { { "ID", "CS10101_2_3" }, { "quantity", "1" }, { "roleName", "小明" } });
    ASSERT_EQ(single["status"].intValue(), 0) << single.dump();
    ASSERT_EQ(post("/api/Order/ToCheckOut", "CS10101_1_0|CS10101_2_0")["status"].intValue(), 0);
    const JSON several = client.post("/app/submitCartOrder", token, { { "ID", "10101" }, { "roleName", "小明" } });
    ASSERT_EQ(several["status"].intValue(), 0) << several.dump();
    const std::string cartOrderNo = several["data"]["orderNo"].stringValue();

    const JSON rows = client.post("/api/Order/orderList", token,
        { { "status", "-1" }, { "type", "0" }, { "pageIndex", "1" }, { "pageSize", "100" }, { "commodityNo", "" },
            { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" }, { "commodityType", "-1" }, { "businessType", "-1" },
            { "startTime", "" }, { "endTime", "" }, { "orderNo", "" }, { "isHistory", "0" } })["data"]["list"];
    // The two orders of this run are the newest two (one second may hold both: either comes first).
    ASSERT_GE(rows.count(), 2u);
    const bool cartFirst = rows[0]["orderNo"].stringValue() == cartOrderNo;
    const JSON cartRow = rows[cartFirst ? 0 : 1];
    const JSON singleRow = rows[cartFirst ? 1 : 0];
    EXPECT_EQ(cartRow["orderNo"].stringValue(), cartOrderNo);
    EXPECT_EQ(singleRow["orderNo"].stringValue(), single["data"]["orderNo"].stringValue());
    for (const char* key : { "addTime", "gameName", "businessTypeName", "commodityTypeName" }) {
        EXPECT_FALSE(singleRow[key].stringValue().empty()) << key;
        EXPECT_EQ(cartRow[key].stringValue().empty(), singleRow[key].stringValue().empty()) << key;
    }

    for (const JSON& row : { cartRow, singleRow }) {
        const std::string orderNo = row["orderNo"].stringValue();
        SCOPED_TRACE(orderNo);
        const JSON detail = client.post("/api/Order/orderInfo", token, { { "orderNo", orderNo } })["data"];
        EXPECT_EQ(detail["serverAndArea"].stringValue(), "电信一区>>电信一区1服");
        EXPECT_EQ(detail["gameName"].stringValue(), "剑影江湖");
        EXPECT_FALSE(detail["commodityTypeName"].stringValue().empty());
        const JSON route = client.post("/api/Order/orderLogList", token, { { "orderNo", orderNo } })["data"];
        ASSERT_GE(route.count(), 1u);
        EXPECT_EQ(route[0]["addTime"].stringValue(), row["addTime"].stringValue());
    }
}
