#include "tests/service/ServiceTest.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"

namespace {

constexpr const char* orderListPath = "/api/Order/orderList";
constexpr const char* phoneListPath = "/api/Card/getPhoneOrderList";
constexpr const char* cardListPath = "/api/Card/getCardOrderList";

class OrderEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    // A page of the goods orders as the app asks for it: bought (type 0, with the search's keys)
    // or sold (type 1, without them); `changes` are written over the keys.
    JSON goodsPage(const std::string& type, const std::string& status, ServiceClient::Fields changes = {})
    {
        ServiceClient::Fields fields { { "status", status }, { "type", type }, { "pageIndex", "1" }, { "pageSize", "100" },
            { "commodityNo", "" }, { "gameId", "-1" }, { "serverId", "-1" }, { "areaId", "-1" }, { "commodityType", "-1" },
            { "businessType", "-1" }, { "startTime", "" }, { "endTime", "" } };
        if (type == "0") {
            fields.push_back({ "orderNo", "" });
            fields.push_back({ "isHistory", "0" });
        }
        return client.post(orderListPath, token, ServiceClient::withChanges(fields, changes));
    }

    JSON rechargePage(const char* path, const std::string& status, ServiceClient::Fields changes = {})
    {
        ServiceClient::Fields fields { { "pageSize", "10" }, { "pageIndex", "1" }, { "type", "1" }, { "status", status },
            { "isHistory", "0" }, { "startTime", "" }, { "endTime", "" } };
        if (std::string(path) == cardListPath) {
            for (const char* key : { "gameId", "serverId", "areaId" })
                fields.push_back({ key, "-1" });
            fields.push_back({ "sequence", "" });
        } else {
            fields.push_back({ "orderNo", "" });
        }
        return client.post(path, token, ServiceClient::withChanges(fields, changes));
    }

    static std::vector<std::string> numbers(const JSON& reply)
    {
        std::vector<std::string> found;
        for (const JSON& row : reply["data"]["list"].arrayValue())
            found.push_back(row["orderNo"].stringValue());
        return found;
    }

    static JSON rowOf(const JSON& reply, const std::string& orderNo)
    {
        for (const JSON& row : reply["data"]["list"].arrayValue())
            if (row["orderNo"].stringValue() == orderNo)
                return row;
        return JSON::null();
    }

    JSON act(const char* path, const std::string& orderNo)
    {
        return client.post(path, token, { { "orderNo", orderNo }, { "checkCode", "" } });
    }

    std::string token;
};

// Tests that the lists and the buttons' endpoints are for a logged-in user only.
TEST_F(OrderEndpointsTests, NeedALogin)
{
    for (const char* path : { orderListPath, phoneListPath, cardListPath, "/api/Order/GetMsgNum", "/api/Order/ReceiveCompleted",
             "/api/Order/ReceiveFailed", "/api/Order/saveEvaluatePraise", "/api/Order/reBuy", "/api/Order/delayOrderInfo",
             "/api/UserCenter/GetBuyHistoryGameListForSearch" })
        EXPECT_EQ(client.post(path, "", {})["status"].intValue(), 1002) << path;
}

// Tests the demo user's bought goods under each tab: every state has orders, newest first, each
// row with the flags of its state; the whole list pages by ten; archived orders need the history
// flag.
TEST_F(OrderEndpointsTests, BoughtOrdersByTab)
{
    const std::map<std::string, std::size_t> counts { { "-1", 32 }, { "0", 4 }, { "1", 4 }, { "11", 2 }, { "2", 21 }, { "-2", 1 } };
    for (const auto& [status, count] : counts) {
        const JSON reply = goodsPage("0", status);
        EXPECT_EQ(reply["status"].intValue(), 0) << status;
        EXPECT_EQ(reply["data"]["list"].count(), count) << status;
    }
    const JSON all = goodsPage("0", "-1");
    EXPECT_EQ(numbers(all).front().substr(0, 6), "610030");
    EXPECT_TRUE(rowOf(all, "610030000001")["ifShowRePay"].boolValue());
    EXPECT_EQ(rowOf(all, "610030000001")["statusName"].stringValue(), "待付款");
    EXPECT_EQ(rowOf(all, "610030000001")["totalPrice"].doubleValue(), 35.5);
    EXPECT_TRUE(rowOf(all, "610030000004")["ifShowGet"].boolValue());
    EXPECT_TRUE(rowOf(all, "610030000006")["ifShowZan"].boolValue());
    EXPECT_TRUE(rowOf(all, "610030000007")["ifShowOther"].boolValue());
    EXPECT_TRUE(rowOf(all, "610030000008")["ifShowOther"].boolValue());
    // An account's data can be taken once it is handed over, not while the purchase is confirmed.
    EXPECT_FALSE(rowOf(all, "610030000009")["extractAccount"].boolValue());
    EXPECT_TRUE(rowOf(all, "610000000902")["extractAccount"].boolValue());
    EXPECT_EQ(rowOf(all, "610030000003")["ifGotoDetail"].intValue(), 0);
    EXPECT_EQ(rowOf(all, "610030000011")["gameId"].stringValue(), "598");

    const JSON first = goodsPage("0", "-1", { { "pageSize", "10" } });
    EXPECT_EQ(first["data"]["totalPage"].intValue(), 4);
    EXPECT_EQ(goodsPage("0", "-1", { { "pageSize", "10" }, { "pageIndex", "4" } })["data"]["list"].count(), 2u);
    EXPECT_EQ(goodsPage("0", "-1", { { "isHistory", "1" } })["data"]["list"].count(), 33u);
}

// Tests the search's keys: the keyword within the order number, a game, area, server or goods type
// by id, a range of days with its times, and refusals of what the app never sends.
TEST_F(OrderEndpointsTests, BoughtOrdersFilter)
{
    EXPECT_EQ(numbers(goodsPage("0", "-1", { { "orderNo", "0000004" } })), std::vector<std::string> { "610030000004" });
    for (const JSON& row : goodsPage("0", "-1", { { "gameId", "1" }, { "areaId", "101" } })["data"]["list"].arrayValue())
        EXPECT_EQ(row["gameId"].stringValue(), "1");
    EXPECT_EQ(goodsPage("0", "-1", { { "commodityType", "-6" } })["data"]["list"].count(), 4u);
    const std::string today = Date::now().format("yyyy-MM-dd");
    const JSON recent = goodsPage("0", "-1", { { "startTime", today + " 00:00:00" }, { "endTime", today + " 23:59:59" } });
    EXPECT_EQ(recent["data"]["list"].count(), 3u);

    const std::vector<ServiceClient::Fields> refused {
        { { "status", "7" } }, { { "type", "2" } }, { { "pageSize", "0" } }, { { "pageIndex", "x" } }, { { "gameId", "abc" } },
        { { "startTime", "2018/01/01" } }, { { "isHistory", "2" } },
        { { "startTime", "2018-02-02 00:00:00" }, { "endTime", "2018-02-01 23:59:59" } },
    };
    for (const auto& changes : refused)
        EXPECT_NE(goodsPage("0", "-1", changes)["status"].intValue(), 0) << changes.front().first;
}

// Tests the sold goods: each tab, 延时转款 holding the delayed payouts, and the seller's flags.
TEST_F(OrderEndpointsTests, SoldOrdersByTab)
{
    const std::map<std::string, std::size_t> counts { { "-1", 8 }, { "1", 1 }, { "11", 3 }, { "2", 3 }, { "-2", 1 }, { "10", 2 } };
    for (const auto& [status, count] : counts)
        EXPECT_EQ(goodsPage("1", status)["data"]["list"].count(), count) << status;
    const JSON all = goodsPage("1", "-1");
    EXPECT_TRUE(rowOf(all, "610031000001")["ifShowFh"].boolValue());
    EXPECT_TRUE(rowOf(all, "610031000003")["ifShowZan"].boolValue());
    EXPECT_TRUE(rowOf(all, "610031000003")["ifShowYszk"].boolValue());
    EXPECT_FALSE(rowOf(all, "610031000004")["ifShowZan"].boolValue());
    EXPECT_NE(goodsPage("1", "0")["status"].intValue(), 0);
}

// Tests that the wallet's delayed-transfer figure (delayed payouts and delayed withdrawals, which
// the alert adds up) is what the sold list's 延时转款 tab holds, summed.
TEST_F(OrderEndpointsTests, DelayedTransferFigureIsTheSumOfItsTab)
{
    Decimal listed;
    const JSON rows = goodsPage("1", "10")["data"]["list"];
    ASSERT_GE(rows.count(), 2u);
    for (const JSON& row : rows.arrayValue())
        listed = *listed.adding(*Decimal::parse(row["totalPrice"].stringValue()));
    const JSON figures = client.post("/api/UserCenter/userYaJinList", token, { { "type", "1" } })["data"];
    const Decimal alerted
        = *Decimal::parse(figures["延时转款订单金额"].stringValue())->adding(*Decimal::parse(figures["延时提现订单金额"].stringValue()));
    EXPECT_EQ(alerted.formatted(2), listed.formatted(2));
}

// Tests the phone and card lists: their tabs, the card rows known by "sequence" with a text price,
// the card keyword and game filter, the days without a time of day.
TEST_F(OrderEndpointsTests, PhoneAndCardOrders)
{
    const std::map<std::string, std::size_t> phone { { "-1", 5 }, { "0", 1 }, { "1", 1 }, { "3", 2 }, { "4", 1 } };
    for (const auto& [status, count] : phone)
        EXPECT_EQ(rechargePage(phoneListPath, status)["data"]["list"].count(), count) << status;
    const std::map<std::string, std::size_t> cards { { "-1", 5 }, { "2", 1 }, { "0", 1 }, { "1", 2 }, { "3", 1 } };
    for (const auto& [status, count] : cards)
        EXPECT_EQ(rechargePage(cardListPath, status)["data"]["list"].count(), count) << status;
    const JSON unpaid = rechargePage(cardListPath, "2");
    EXPECT_EQ(unpaid["data"]["list"][0]["sequence"].intValue(), 8001);
    EXPECT_EQ(unpaid["data"]["list"][0]["price"].stringValue(), "50.00");
    EXPECT_TRUE(unpaid["data"]["list"][0]["ifShowRePay"].boolValue());
    EXPECT_EQ(rechargePage(cardListPath, "-1", { { "sequence", "8003" } })["data"]["list"].count(), 1u);
    EXPECT_EQ(rechargePage(cardListPath, "-1", { { "gameId", "1" } })["data"]["list"].count(), 2u);
    const std::string today = Date::now().format("yyyy-MM-dd");
    EXPECT_EQ(rechargePage(phoneListPath, "-1", { { "startTime", today }, { "endTime", today } })["data"]["list"].count(), 1u);
    EXPECT_NE(rechargePage(phoneListPath, "-1", { { "startTime", today + " 00:00:00" } })["status"].intValue(), 0);
    EXPECT_NE(rechargePage(phoneListPath, "2")["status"].intValue(), 0);
    EXPECT_NE(rechargePage(cardListPath, "-1", { { "type", "0" } })["status"].intValue(), 0);
}

// Tests the buttons: confirming receipt completes the order once; not received hands it to
// customer service; praise works once a side on completed trades; each only on the user's orders.
TEST_F(OrderEndpointsTests, ReceiptAndPraise)
{
    EXPECT_EQ(act("/api/Order/ReceiveCompleted", "610030000004")["status"].intValue(), 0);
    EXPECT_EQ(act("/api/Order/ReceiveCompleted", "610030000004")["status"].intValue(), 3007);
    const JSON done = rowOf(goodsPage("0", "2"), "610030000004");
    EXPECT_TRUE(done["ifShowZan"].boolValue());
    EXPECT_FALSE(done["ifShowGet"].boolValue());

    EXPECT_EQ(act("/api/Order/ReceiveFailed", "610030000005")["status"].intValue(), 0);
    const JSON reported = rowOf(goodsPage("0", "11"), "610030000005");
    EXPECT_FALSE(reported["ifShowGet"].boolValue());
    EXPECT_EQ(reported["statusName"].stringValue(), "客服处理中");

    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610030000006")["status"].intValue(), 0);
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610030000006")["status"].intValue(), 3007);
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610031000003")["status"].intValue(), 0);
    EXPECT_FALSE(rowOf(goodsPage("1", "10"), "610031000003")["ifShowZan"].boolValue());
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610030000001")["status"].intValue(), 3007);
    EXPECT_EQ(act("/api/Order/ReceiveCompleted", "610031000002")["status"].intValue(), 3001);
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610099999999")["status"].intValue(), 3001);
    EXPECT_NE(client.post("/api/Order/ReceiveCompleted", token, { { "orderNo", "610030000004" } })["status"].intValue(), 0);
}

// Tests praise and complaint on the completed phone and card orders: only their rows carry the
// buttons, praise or a complaint takes them off once, and unfinished orders refuse both.
TEST_F(OrderEndpointsTests, PhoneAndCardOrdersArePraisedOrComplainedAbout)
{
    const JSON phone = rechargePage(phoneListPath, "-1");
    for (const JSON& row : phone["data"]["list"].arrayValue())
        EXPECT_EQ(row["ifShowZan"].boolValue(), row["statusName"].stringValue() == "充值成功") << row.dump();
    const JSON cards = rechargePage(cardListPath, "-1");
    for (const JSON& row : cards["data"]["list"].arrayValue())
        EXPECT_EQ(row["ifShowZan"].boolValue(), row["statusName"].stringValue() == "交易成功") << row.dump();

    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610032000003")["status"].intValue(), 0);
    EXPECT_FALSE(rowOf(rechargePage(phoneListPath, "3"), "610032000003")["ifShowZan"].boolValue());
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610032000003")["status"].intValue(), 3007);
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "610032000002")["status"].intValue(), 3007);

    const auto complain = [&](const std::string& orderNo) {
        return client.post("/api/Order/saveEvaluateComplain", token,
            { { "orderNo", orderNo }, { "leixinId", "2" }, { "topic", "" }, { "content", "点卡到账太慢了，等了很久才能用" } });
    };
    EXPECT_EQ(complain("8003")["status"].intValue(), 0);
    EXPECT_FALSE(rowOf(rechargePage(cardListPath, "1"), "8003")["ifShowZan"].boolValue());
    EXPECT_EQ(act("/api/Order/saveEvaluatePraise", "8003")["status"].intValue(), 3007);
    EXPECT_EQ(complain("8002")["status"].intValue(), 3007);
}

// Tests buying again, the delayed payout, the unread messages and the search's games.
TEST_F(OrderEndpointsTests, ReBuyPayoutMessagesAndGames)
{
    const JSON retail = client.post("/api/Order/reBuy", token, { { "commodityNo", "CS10101_1_5" } });
    EXPECT_EQ(retail["data"]["configId"].stringValue(), "101011");
    EXPECT_EQ(retail["data"]["minNumber"].stringValue(), "1");
    EXPECT_EQ(client.post("/api/Order/reBuy", token, { { "commodityNo", "CS10101_1_0" } })["status"].intValue(), 1);
    EXPECT_EQ(client.post("/api/Order/reBuy", token, { { "commodityNo", "CS_1_0" } })["msg"].stringValue(), "商品已下架");

    const JSON payout = act("/api/Order/delayOrderInfo", "610031000003");
    EXPECT_EQ(payout["data"]["paytime"].stringValue(), "7天后");
    EXPECT_EQ(payout["data"]["accountType"].stringValue(), "余额账户");
    EXPECT_EQ(act("/api/Order/delayOrderInfo", "610031000004")["status"].intValue(), 3007);
    EXPECT_EQ(act("/api/Order/delayOrderInfo", "610030000004")["status"].intValue(), 3001);

    const JSON unread = client.post("/api/Order/GetMsgNum", token, { { "orderNo", ",610030000003,610030000004,610030000005" } });
    ASSERT_EQ(unread["data"].count(), 2u);
    EXPECT_EQ(unread["data"][0]["order"].stringValue(), "610030000003");

    const JSON games = client.post("/api/UserCenter/GetBuyHistoryGameListForSearch", token, {});
    ASSERT_GE(games["data"].count(), 4u);
    EXPECT_TRUE(games["data"][0]["id"].isNumber());
    EXPECT_EQ(games["data"][0]["name"].stringValue(), "剑影江湖");
}

} // namespace
