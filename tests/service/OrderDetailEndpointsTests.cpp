#include "tests/service/ServiceTest.h"

#include <string>
#include <vector>

#include "platform/foundation/Date.h"

namespace {

constexpr const char* orderDetailPath = "/api/Order/orderInfo";
constexpr const char* orderLogPath = "/api/Order/orderLogList";
constexpr const char* complainPath = "/api/Order/saveEvaluateComplain";
constexpr const char* cardPath = "/api/Card/getCardOrderInfo";
constexpr const char* phonePath = "/api/Card/getChargeOrderInfo";
constexpr const char* videoPath = "/api/FilmMember/GetFmOrderInfo";

class OrderDetailEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    // A detail request as the app sends it: the number in the address and in the form.
    JSON detail(const std::string& path, const std::string& orderNo)
    {
        return client.post(path + "?orderNo=" + orderNo, token, { { "orderNo", orderNo } });
    }

    JSON complain(const std::string& orderNo, const std::string& type, const std::string& content)
    {
        return client.post(complainPath, token, { { "orderNo", orderNo }, { "leixinId", type }, { "topic", "" }, { "content", content } });
    }

    std::string token;
};

// Tests that the detail endpoints are for a logged-in user only.
TEST_F(OrderDetailEndpointsTests, NeedALogin)
{
    for (const char* path : { orderDetailPath, orderLogPath, complainPath, cardPath, phonePath, videoPath })
        EXPECT_EQ(client.post(path, "", { { "orderNo", "610030000001" } })["status"].intValue(), 1002) << path;
}

// Tests a goods order's record by its state and its viewer: the status, texts and footer flags of
// the buyer's or the seller's side, the place by names, the amount, and only the user's orders.
TEST_F(OrderDetailEndpointsTests, GoodsOrderRecord)
{
    const JSON unpaid = detail(orderDetailPath, "610030000001")["data"];
    EXPECT_EQ(unpaid["orderStatus"].intValue(), 0);
    EXPECT_TRUE(unpaid["ifShowRePay"].boolValue());
    EXPECT_EQ(unpaid["serverAndArea"].stringValue(), "电信一区>>电信一区1服");
    EXPECT_EQ(unpaid["totalPrice"].doubleValue(), 35.5);
    EXPECT_EQ(unpaid["commodityNo"].stringValue(), "CS10101_1_0");
    EXPECT_EQ(unpaid["businessType"].stringValue(), "1");

    const JSON delivering = detail(orderDetailPath, "610031000001")["data"];
    EXPECT_EQ(delivering["orderStatus"].intValue(), 1);
    EXPECT_NE(delivering["leftTimes"].stringValue().find("<font"), std::string::npos);
    EXPECT_FALSE(delivering["ifShowRePay"].boolValue());

    struct Case {
        const char* orderNo;
        int status;
        bool other, reBuy, zan;
    };
    const Case cases[] = {
        { "610030000006", 2, false, false, true },
        { "610030000007", 2, false, true, false },
        { "610030000008", 5, true, false, false },
        { "610030000004", 4, false, false, false },
        { "610031000003", 2, false, false, true },
    };
    for (const Case& c : cases) {
        const JSON record = detail(orderDetailPath, c.orderNo)["data"];
        EXPECT_EQ(record["orderStatus"].intValue(), c.status) << c.orderNo;
        EXPECT_EQ(record["ifShowOther"].boolValue(), c.other) << c.orderNo;
        EXPECT_EQ(record["ifShowReBuy"].boolValue(), c.reBuy) << c.orderNo;
        EXPECT_EQ(record["ifShowZan"].boolValue(), c.zan) << c.orderNo;
    }
    // Guarantee trades are bought again through the re-buy request, consignments on their page.
    EXPECT_EQ(detail(orderDetailPath, "610030000006")["data"]["inputType"].intValue(), 0);
    EXPECT_EQ(detail(orderDetailPath, "610030000002")["data"]["inputType"].intValue(), 1);
    EXPECT_EQ(detail(orderDetailPath, "610000000902")["data"]["businessType"].stringValue(), "5");

    for (const char* other : { "8001", "610032000001", "610099999999" })
        EXPECT_EQ(detail(orderDetailPath, other)["status"].intValue(), 3001) << other;
    EXPECT_EQ(client.post(orderDetailPath, token, {})["status"].intValue(), 3002);
}

// Tests the status log: oldest first, one step per thing that happened, with its time.
TEST_F(OrderDetailEndpointsTests, StatusLog)
{
    const JSON completed = detail(orderLogPath, "610030000006")["data"];
    ASSERT_EQ(completed.count(), 4u);
    EXPECT_EQ(completed[0]["contentText"].stringValue(), "订单已提交，等待买家付款");
    EXPECT_EQ(completed[3]["contentText"].stringValue(), "买家已确认收货，交易完成");
    EXPECT_LT(completed[0]["addTime"].stringValue(), completed[3]["addTime"].stringValue());
    EXPECT_EQ(completed[0]["addTime"].stringValue().size(), 19u);
    EXPECT_EQ(detail(orderLogPath, "610030000001")["data"].count(), 1u);
    EXPECT_EQ(detail(orderLogPath, "610030000008")["data"].count(), 2u);
    EXPECT_EQ(detail(orderLogPath, "8001")["status"].intValue(), 3001);
}

// Tests that the steps taken in this run are dated when they were taken, not so many minutes after
// the order was placed: a payment made now is never dated later, a delivery made now not earlier.
TEST_F(OrderDetailEndpointsTests, StepsOfThisRunAreDatedWhenTaken)
{
    const auto now = [] { return Date::now().format("yyyy-MM-dd HH:mm:ss"); };
    const std::string before = now();
    ASSERT_EQ(client.post("/api/Order/EscortOrderSellerDelivery", token, { { "orderNo", "610031000001" } })["status"].intValue(), 0);
    const JSON sold = detail(orderLogPath, "610031000001")["data"];
    ASSERT_EQ(sold.count(), 3u) << sold.dump();
    EXPECT_EQ(sold[2]["contentText"].stringValue(), "卖家已发货，请登录游戏查收");
    EXPECT_GE(sold[2]["addTime"].stringValue(), before);

    const JSON placed = client.post("/app/submitOrder", token, { { "ID", "CS10101_2_0" }, { "quantity", "1" }, { "roleName", "小明" } });
    const std::string orderNo = placed["data"]["orderNo"].stringValue();
    ASSERT_EQ(payOutside(token, orderNo)["status"].intValue(), 0);
    const std::string paidBy = now();
    const JSON bought = detail(orderLogPath, orderNo)["data"];
    ASSERT_EQ(bought.count(), 2u) << bought.dump();
    EXPECT_EQ(bought[1]["contentText"].stringValue(), "买家已付款，等待卖家发货");
    EXPECT_LE(bought[1]["addTime"].stringValue(), paidBy);
    EXPECT_GE(bought[1]["addTime"].stringValue(), bought[0]["addTime"].stringValue());
}

// Tests complaints: a type of the four and ten characters at least; once a side, on completed
// trades; it ends the side's praise as the rows and the record show.
TEST_F(OrderDetailEndpointsTests, Complaint)
{
    EXPECT_EQ(complain("610030000006", "5", "卖家态度很差，发货太慢了")["status"].intValue(), 3002);
    EXPECT_EQ(complain("610030000006", "x", "卖家态度很差，发货太慢了")["status"].intValue(), 3002);
    EXPECT_EQ(complain("610030000006", "1", "太慢了太慢了太慢了")["status"].intValue(), 3002);
    EXPECT_NE(client.post(complainPath, token, { { "orderNo", "610030000006" }, { "leixinId", "1" },
                                                  { "content", "卖家态度很差，发货太慢了" } })["status"].intValue(),
        0);
    EXPECT_EQ(complain("610030000001", "1", "卖家态度很差，发货太慢了")["status"].intValue(), 3007);

    EXPECT_EQ(complain("610030000006", "2", "客服回复太慢了，等了很久")["status"].intValue(), 0);
    EXPECT_EQ(complain("610030000006", "2", "客服回复太慢了，等了很久")["status"].intValue(), 3007);
    EXPECT_FALSE(detail(orderDetailPath, "610030000006")["data"]["ifShowZan"].boolValue());
    EXPECT_EQ(client.post("/api/Order/saveEvaluatePraise", token, { { "orderNo", "610030000006" } })["status"].intValue(), 3007);
    EXPECT_EQ(complain("610031000003", "4", "买家一直催促，沟通不愉快")["status"].intValue(), 0);
    EXPECT_FALSE(detail(orderDetailPath, "610031000003")["data"]["ifShowZan"].boolValue());
}

// Tests the card, phone and video records: the detail pages' status codes, their texts, the
// activation codes of a delivered video membership, and each endpoint for its own kind only.
TEST_F(OrderDetailEndpointsTests, CardPhoneAndVideoRecords)
{
    struct Case {
        const char* path;
        const char* orderNo;
        int status;
    };
    const Case cases[] = {
        { cardPath, "8001", 2 }, { cardPath, "8002", 0 }, { cardPath, "8003", 1 }, { cardPath, "8004", 3 },
        { phonePath, "610032000001", 0 }, { phonePath, "610032000002", 1 }, { phonePath, "610032000003", 5 },
        { phonePath, "610032000004", 4 },
        { videoPath, "610030000012", 0 }, { videoPath, "610030000013", 1 }, { videoPath, "610030000011", 2 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(detail(c.path, c.orderNo)["data"]["status"].intValue(), c.status) << c.orderNo;

    const JSON card = detail(cardPath, "8002")["data"];
    EXPECT_EQ(card["sequence"].intValue(), 8002);
    EXPECT_EQ(card["areaServer"].stringValue(), "网通一区/网通一区1服");
    EXPECT_EQ(card["price"].doubleValue(), 100);
    const JSON phone = detail(phonePath, "610032000004")["data"];
    EXPECT_EQ(phone["phone"].stringValue(), "138****5678");
    EXPECT_FALSE(phone["cancelReason"].stringValue().empty());
    const JSON video = detail(videoPath, "610030000011")["data"];
    const std::string stock = video["stockContent"].stringValue();
    EXPECT_NE(stock.find("|"), std::string::npos);
    EXPECT_NE(stock.find("||激活地址:https://vip.example.com/activate?order=610030000011"), std::string::npos);
    EXPECT_FALSE(detail(videoPath, "610030000013")["data"]["stockContent"].exists());

    EXPECT_EQ(detail(cardPath, "610032000001")["status"].intValue(), 3001);
    EXPECT_EQ(detail(phonePath, "8001")["status"].intValue(), 3001);
    EXPECT_EQ(detail(videoPath, "610030000001")["status"].intValue(), 3001);
}

} // namespace
