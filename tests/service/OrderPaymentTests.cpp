#include <mutex>
#include <regex>
#include <vector>

#include "service/ServiceLog.h"
#include "tests/service/ServiceTest.h"

namespace {

// A logged-in demo user (1234.50 yuan, 260 points, phone and WeChat bound) with an order of two
// goods, and the codes the service logs instead of sending them.
class OrderPaymentTests : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceLog::setSink([this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        });
        token = logIn();
        orderNo = placeOrder("CS10101_2_0", "2");
    }
    void TearDown() override { ServiceLog::setSink({}); }

    std::string placeOrder(const std::string& goods, const std::string& count)
    {
        JSON reply = client.post("/app/submitOrder", token, { { "ID", goods }, { "quantity", count }, { "roleName", "小明" } });
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        return reply["data"]["orderNo"].stringValue();
    }
    JSON payInfo() { return client.post("/api/Order/getPayOrderInfo", token, { { "orderNo", orderNo }, { "type", "1" }, { "isMall", "0" } }); }
    JSON userInfo() { return client.post("/api/UserCenter/getUserInfo", token)["data"]; }
    // Asks for a payment code by SMS (channel 1) or WeChat (2) and reads it from the log.
    std::string sendCode(int channel, const std::string& forOrder)
    {
        JSON reply = channel == 1
            ? client.post("/api/User/sendPhoneCode", token, { { "phone", "demo" }, { "codeType", "54" }, { "orderNo", forOrder } })
            : client.post("/api/User/sendWechatCode", token, { { "UserId", "demo" }, { "type", "54" }, { "orderNo", forOrder } });
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        lastCodeReply = reply;
        std::lock_guard lock(logMutex_);
        std::smatch match;
        static const std::regex code("验证码 ([0-9]{6}) ");
        if (log_.empty() || !std::regex_search(log_.back(), match, code))
            return "";
        return match[1];
    }
    JSON payBalance(const std::string& code, const std::string& useBalance, const std::string& useKzuan, const std::string& mode = "2")
    {
        return client.post("/api/Order/payOrderBalance", token,
            { { "orderNo", orderNo }, { "payCode", code }, { "useBalance", useBalance }, { "useKzuan", useKzuan },
                { "type", "1" }, { "vMode", mode } });
    }

    JSON payPartner(const std::string& useBalance, const std::string& useKzuan, const std::string& payType)
    {
        return client.post("/api/Order/payOrderPartner", token,
            { { "orderNo", orderNo }, { "useBalance", useBalance }, { "useKzuan", useKzuan }, { "type", "1" }, { "payType", payType } });
    }
    std::string token;
    std::string orderNo;
    JSON lastCodeReply;

private:
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// Tests the cashier's data of an order: its price from the goods and the quantity, the user's
// balance, points and bindings, not yet verified; another user's order is not found.
TEST_F(OrderPaymentTests, PayInfoOfTheOrder)
{
    const JSON data = payInfo()["data"];
    EXPECT_EQ(data["orderNo"].stringValue(), orderNo);
    const auto price = Decimal::parse(data["orderPrice"].stringValue());
    ASSERT_TRUE(price);
    EXPECT_GT(*price, Decimal());
    EXPECT_EQ(data["userMoney"].stringValue(), "1234.50");
    EXPECT_EQ(data["userKZuan"].intValue(), 260);
    EXPECT_FALSE(data["isValid"].boolValue());
    EXPECT_FALSE(data["isFinger"].boolValue());
    EXPECT_FALSE(data["isOnlyZuan"].boolValue());
    EXPECT_TRUE(data["isBindMobile"].boolValue());
    EXPECT_TRUE(data["isBindWechat"].boolValue());
    EXPECT_EQ(data["phoneNum"].stringValue(), "138****5678");
    EXPECT_EQ(data["defaultValidateWay"].stringValue(), "2");

    EXPECT_EQ(client.post("/api/Order/getPayOrderInfo", token, { { "orderNo", "610000000999" }, { "isMall", "0" } })["status"].intValue(), 3001);
    EXPECT_EQ(client.post("/api/Order/getPayOrderInfo", "", { { "orderNo", orderNo }, { "isMall", "0" } })["status"].intValue(), 1002);
    EXPECT_EQ(client.post("/app/submitOrder", token, { { "ID", "CS99_9_9" }, { "quantity", "1" } })["status"].intValue(), 3001);
}

// Tests the codes: each channel's code appears only in the log, never in the reply; a wrong code
// is refused; a used code does not pay twice; only the user's own id and known code types are
// served.
TEST_F(OrderPaymentTests, CodesAreLoggedAndChecked)
{
    const std::string smsCode = sendCode(1, orderNo);
    ASSERT_EQ(smsCode.size(), 6u);
    EXPECT_EQ(lastCodeReply.dump().find(smsCode), std::string::npos);
    EXPECT_EQ(lastCodeReply["msg"].stringValue(), "验证码已发送至138****5678");

    const std::string wrong = smsCode == "000000" ? "111111" : "000000";
    EXPECT_EQ(payBalance(wrong, "1", "0")["status"].intValue(), 3005);
    EXPECT_EQ(payBalance(sendCode(2, orderNo), "1", "0", "2")["status"].intValue(), 3005) << "a WeChat code for the SMS mode";

    EXPECT_EQ(client.post("/api/User/sendPhoneCode", token, { { "phone", "frozen" }, { "codeType", "54" }, { "orderNo", orderNo } })["status"].intValue(), 3002);
    EXPECT_EQ(client.post("/api/User/sendPhoneCode", token, { { "phone", "demo" }, { "codeType", "99" }, { "orderNo", orderNo } })["status"].intValue(), 3002);
    EXPECT_EQ(client.post("/api/User/sendPhoneCode", "", { { "phone", "demo" }, { "codeType", "54" }, { "orderNo", orderNo } })["status"].intValue(), 1002);
}

// Tests that a payment code dies after five wrong tries, as the codes of real services do: the
// right code is then refused with the wrong code's text (the window shows the server's message),
// and a new code pays.
TEST_F(OrderPaymentTests, PaymentCodeDiesAfterFiveWrongTries)
{
    const std::string code = sendCode(1, orderNo);
    ASSERT_EQ(code.size(), 6u);
    const std::string wrong = code == "000000" ? "111111" : "000000";
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(payBalance(wrong, "1", "0")["msg"].stringValue(), "验证码错误或已失效") << attempt;
    const JSON dead = payBalance(code, "1", "0");
    EXPECT_EQ(dead["status"].intValue(), 3005);
    EXPECT_EQ(dead["msg"].stringValue(), "验证码错误或已失效");
    EXPECT_EQ(payBalance(sendCode(1, orderNo), "1", "0")["status"].intValue(), 0);
}

// Tests paying from the balance after a code: the check passes, the order is paid and the
// balance it reports goes down by the price; the order cannot be paid again.
TEST_F(OrderPaymentTests, BalancePaysTheOrder)
{
    const Decimal price = *Decimal::parse(payInfo()["data"]["orderPrice"].stringValue());
    JSON reply = payBalance(sendCode(1, orderNo), "1", "0");
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    EXPECT_EQ(userInfo()["money"].stringValue(), Decimal::parse("1234.50")->subtracting(price)->formatted(2));
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 260);
    EXPECT_EQ(payInfo()["status"].intValue(), 3003);
    EXPECT_EQ(payBalance("", "1", "0")["status"].intValue(), 3003);

    JSON status = client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo }, { "orderType", "1" } });
    ASSERT_EQ(status["status"].intValue(), 0) << status.dump();
    EXPECT_EQ(status["data"]["redirectType"].intValue(), 2);
    EXPECT_EQ(status["data"]["businessType"].stringValue(), "1");
    EXPECT_EQ(status["data"]["gameId"].stringValue(), "1");
}

// Tests a fund that does not cover the order: -500005 marks the order verified and leaves it
// unpaid; the outside payment of the rest needs that check and gives an Alipay trade string or a
// WeChat token, each naming where the payment service reports the payment; the status request
// only reads, and the order is paid with the points it left once the payment service reports it.
TEST_F(OrderPaymentTests, PointsAndOutsidePayment)
{
    orderNo = placeOrder("CS10101_2_0", "20");
    const Decimal price = *Decimal::parse(payInfo()["data"]["orderPrice"].stringValue());
    ASSERT_GT(price, Decimal::fromInteger(260));
    EXPECT_EQ(payPartner("0", "1", "13")["status"].intValue(), 3006) << "points before their check";
    EXPECT_EQ(client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo } })["status"].intValue(), 3004);

    EXPECT_EQ(payBalance(sendCode(2, orderNo), "0", "1", "3")["status"].intValue(), -500005);
    EXPECT_TRUE(payInfo()["data"]["isValid"].boolValue());
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 260) << "nothing taken before the order is paid";

    JSON weChat = payPartner("0", "1", "14");
    ASSERT_EQ(weChat["status"].intValue(), 0) << weChat.dump();
    EXPECT_EQ(weChat["data"]["token"].stringValue().size(), 32u);
    const std::string rest = price.subtracting(Decimal::fromInteger(260))->formatted(2);
    const std::string services = weChat["data"]["services"].stringValue();
    EXPECT_NE(services.find("total_fee=" + rest), std::string::npos) << services;
    const std::string weChatNotice = noticeAddress(services);
    JSON alipay = payPartner("0", "1", "13");
    ASSERT_EQ(alipay["status"].intValue(), 0) << alipay.dump();
    const std::string trade = alipay["data"]["tradeNo"].stringValue();
    EXPECT_NE(trade.find("total_amount%22%3A%22" + rest), std::string::npos) << trade;

    for (int poll = 0; poll < 3; ++poll)
        EXPECT_EQ(client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo }, { "orderType", "1" } })["status"].intValue(),
            3004) << "the status request settled an unreported payment";
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 260);
    EXPECT_NE(reportPaid(weChatNotice)["status"].intValue(), 0) << "the payment the later one replaced";

    const std::string notice = noticeAddress(trade);
    EXPECT_NE(reportPaid(notice, "WAIT_BUYER_PAY")["status"].intValue(), 0);
    EXPECT_EQ(reportPaid(notice)["status"].intValue(), 0);
    EXPECT_EQ(reportPaid(notice)["status"].intValue(), 0) << "a repeated report is acknowledged again";
    JSON status = client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo }, { "orderType", "1" } });
    ASSERT_EQ(status["status"].intValue(), 0) << status.dump();
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 0) << "the points were taken once";
    EXPECT_EQ(userInfo()["money"].stringValue(), "1234.50");
}

// Tests that an outside payment the user declined or abandoned leaves the order unpaid however
// often its status is asked, and that a report comes too late once the funds it counted on were
// spent on another order.
TEST_F(OrderPaymentTests, UnreportedOrUncoveredPaymentStaysUnpaid)
{
    orderNo = placeOrder("CS10101_2_0", "20");
    ASSERT_EQ(payPartner("0", "0", "13")["status"].intValue(), 0);
    for (int poll = 0; poll < 5; ++poll)
        EXPECT_EQ(client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo }, { "orderType", "1" } })["status"].intValue(), 3004);
    EXPECT_EQ(payInfo()["status"].intValue(), 0) << "still to be paid";

    // The rest after the points, paid outside; meanwhile the points pay another order.
    EXPECT_EQ(payBalance(sendCode(1, orderNo), "0", "1")["status"].intValue(), -500005);
    const std::string notice = noticeAddress(payPartner("0", "1", "13")["data"]["tradeNo"].stringValue());
    const std::string first = orderNo;
    orderNo = placeOrder("CS10101_2_1", "3");
    ASSERT_EQ(payBalance(sendCode(1, orderNo), "0", "1")["status"].intValue(), 0);
    ASSERT_LT(userInfo()["kzuan"].intValue(), 260);
    EXPECT_EQ(reportPaid(notice)["status"].intValue(), 3004);
    orderNo = first;
    EXPECT_EQ(payInfo()["status"].intValue(), 0) << "still to be paid";
}

// Tests a good sold for points alone: its order asks the points cashier, pays from the points in
// full (the balance and outside payments are refused) and is refused when the points do not cover
// it.
TEST_F(OrderPaymentTests, PointsOnlyGoods)
{
    orderNo = placeOrder("CS10101_2_1", "3");
    const JSON data = payInfo()["data"];
    EXPECT_TRUE(data["isOnlyZuan"].boolValue());
    EXPECT_EQ(data["kzuanPrice"].stringValue(), "198");
    EXPECT_EQ(payPartner("0", "0", "13")["msg"].stringValue(), "该订单仅支持K钻支付");
    const std::string code = sendCode(1, orderNo);
    EXPECT_EQ(payBalance(code, "1", "0")["msg"].stringValue(), "该订单仅支持K钻支付");
    ASSERT_EQ(payBalance(code, "0", "1")["status"].intValue(), 0);
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 62);
    EXPECT_EQ(userInfo()["money"].stringValue(), "1234.50");

    orderNo = placeOrder("CS10101_2_1", "1");
    EXPECT_EQ(payBalance(sendCode(1, orderNo), "0", "1")["msg"].stringValue(), "K钻不足");
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 62);
}

// Tests the one rate of points, a yuan each: a good's points price on its detail is its price
// rounded up to a whole point and is what the cashier asks for an order of it; the good sold for
// points alone shows its points price too, the points cashier takes exactly that, and its order,
// paid without a yuan, says so in its detail.
TEST_F(OrderPaymentTests, PointsPricesAgreeAtOneRate)
{
    for (const char* goods : { "CS10101_1_0", "CS10101_2_0", "CS10101_2_1" }) {
        SCOPED_TRACE(goods);
        const JSON record = client.post("/api/Commodity/commodityInfo", token, { { "commodityNo", goods } })["data"];
        const Decimal price = *Decimal::parse(record["price"].stringValue());
        const std::int64_t points = record["kzuanPrice"].intValue();
        EXPECT_GE(Decimal::fromInteger(points), price);
        EXPECT_LT(Decimal::fromInteger(points - 1), price);
        orderNo = placeOrder(goods, "1");
        EXPECT_EQ(payInfo()["data"]["kzuanPrice"].stringValue(), record["kzuanPrice"].stringValue());
    }

    // The last order is of the good sold for points alone.
    const JSON cashier = payInfo()["data"];
    ASSERT_TRUE(cashier["isOnlyZuan"].boolValue());
    EXPECT_EQ(cashier["kzuanPrice"].stringValue(), "66");
    ASSERT_EQ(payBalance(sendCode(1, orderNo), "0", "1")["status"].intValue(), 0);
    EXPECT_EQ(userInfo()["kzuan"].intValue(), 260 - 66);
    EXPECT_EQ(userInfo()["money"].stringValue(), "1234.50");
    const JSON detail = client.post("/api/Order/orderInfo", token, { { "orderNo", orderNo } })["data"];
    EXPECT_EQ(detail["orderStatus"].intValue(), 1);
    EXPECT_EQ(detail["totalPrice"].doubleValue(), 0.0) << "no yuan were paid";
}

// Tests where the payment result goes on to for each kind of order (the redirect and the keys the
// page chooses its screen by): goods to their detail, or to the chat when their rows open it; a
// game account, a video membership, a card and a phone order to their details; a card or phone
// order paid as goods (from the order lists) and a cart order of several goods to the order
// centre.
TEST_F(OrderPaymentTests, PaymentResultGoesOnByTheOrdersKind)
{
    const JSON video = client.post("/api/FilmMember/CreateFmOrder", token,
        { { "commodityNo", "FM1101" }, { "number", "1" }, { "remark", "" }, { "title", "" }, { "price", "0" } });
    ASSERT_EQ(video["status"].intValue(), 0) << video.dump();
    ASSERT_EQ(client.post("/api/Order/UpdateCommNumber", token, { { "serverid", "10101" }, { "commodityno", "CS10101_1_0" }, { "commoditynumber", "1" } })["status"].intValue(), 0);
    ASSERT_EQ(client.post("/api/Order/UpdateCommNumber", token, { { "serverid", "10101" }, { "commodityno", "CS10101_1_1" }, { "commoditynumber", "1" } })["status"].intValue(), 0);
    ASSERT_EQ(client.post("/api/Order/ToCheckOut", token, { { "serverid", "10101" }, { "commoditiesnos", "CS10101_1_0|CS10101_1_1" } })["status"].intValue(), 0);
    const JSON cart = client.post("/app/submitCartOrder", token, { { "ID", "10101" }, { "roleName", "小明" } });
    ASSERT_EQ(cart["status"].intValue(), 0) << cart.dump();

    struct Case {
        std::string name;
        std::string orderNo;
        std::string orderType;
        int redirect;
        std::string gameId;
        std::string businessType;
    };
    const Case cases[] {
        { "goods", orderNo, "1", 2, "1", "1" },
        { "goods traded in the chat", "610030000002", "1", -1, "2", "1" },
        { "game account", "610030000010", "1", 2, "2", "5" },
        { "video membership", video["data"].stringValue(), "1", 2, "598", "1" },
        { "sample video membership", "610030000012", "1", 2, "598", "1" },
        { "phone from its detail", "610032000001", "4", 2, "", "" },
        { "card from its detail", "8001", "3", 2, "1", "" },
        { "cart order of several goods", cart["data"]["orderNo"].stringValue(), "1", 1, "1", "1" },
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        orderNo = testCase.orderNo;
        ASSERT_EQ(payOutside(token, orderNo)["status"].intValue(), 0);
        const JSON status = client.post("/api/Order/getOrderStatus", token, { { "orderNo", orderNo }, { "orderType", testCase.orderType } });
        ASSERT_EQ(status["status"].intValue(), 0) << status.dump();
        EXPECT_EQ(status["data"]["redirectType"].intValue(), testCase.redirect);
        EXPECT_EQ(status["data"]["gameId"].stringValue(), testCase.gameId);
        EXPECT_EQ(status["data"]["businessType"].stringValue(), testCase.businessType);
    }
    for (const auto& [paidOrder, orderType] : { std::pair { "610032000001", "1" }, std::pair { "8001", "1" } }) {
        const JSON status = client.post("/api/Order/getOrderStatus", token, { { "orderNo", paidOrder }, { "orderType", orderType } });
        EXPECT_EQ(status["data"]["redirectType"].intValue(), 1) << paidOrder << " paid from an order list";
    }
}

} // namespace
