#include "tests/service/ServiceTest.h"

#include <string>

namespace {

constexpr const char* orderInfoPath = "/api/Order/orderInfo";
constexpr const char* confirmBuyPath = "/api/Order/confirmBuy";
constexpr const char* accountDataPath = "/api/Order/getMessageInfo";
// The demo user's game-account orders: waiting for the purchase confirmation, unpaid, completed.
constexpr const char* confirmingAccount = "610030000009";
constexpr const char* unpaidAccount = "610030000010";
constexpr const char* completedAccount = "610000000902";
// A goods order the demo user bought (not an account) and one the demo user sold, awaiting delivery.
constexpr const char* boughtGoods = "610030000004";
constexpr const char* soldGoods = "610031000001";

class AccountOrderAndChatTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    JSON info(const std::string& orderNo) { return client.post(orderInfoPath, token, { { "orderNo", orderNo } }); }
    // As the app sends them: the order number in the address and in the form.
    JSON withNumberInAddress(const std::string& path, const std::string& orderNo)
    {
        return client.post(path + "?orderNo=" + orderNo, token, { { "orderNo", orderNo } });
    }
    JSON act(const std::string& path, const std::string& orderNo, ServiceClient::Fields more = {})
    {
        more.insert(more.begin(), { "orderNo", orderNo });
        return client.post(path, token, more);
    }

    // The chat page of the order as the app's web view asks for it, with the token cookie.
    ServiceClient::Response chatPage(const std::string& orderNo, const std::string& cookieToken, const std::string& im = "0",
        const std::string& appId = "")
    {
        const std::string query = "/chat?view=2&orderNO=" + orderNo + "&im=" + im + "&appId="
            + (appId.empty() ? service.config().clientId() : appId) + "&deviceId=D1&type=3";
        ServiceClient::Fields headers;
        if (!cookieToken.empty())
            headers.push_back({ "Cookie", "tokenapp=" + cookieToken });
        return client.send("GET", query, "", "", headers);
    }

    static std::string pathOf(const std::string& address)
    {
        const auto host = address.find("://");
        return address.substr(address.find('/', host == std::string::npos ? 0 : host + 3));
    }

    std::string token;
};

// Tests an account order's record through its stages: the purchase confirmation with the ID
// pictures (served), the data handed over once confirmed, and the unpaid and completed orders.
TEST_F(AccountOrderAndChatTests, AccountOrderStages)
{
    JSON record = info(confirmingAccount)["data"];
    EXPECT_EQ(record["orderStatus"].intValue(), 1);
    EXPECT_EQ(record["isSsjt"].intValue(), 1);
    EXPECT_EQ(record["isConfirmBuy"].intValue(), 1);
    EXPECT_EQ(record["orderNo"].stringValue(), confirmingAccount);
    EXPECT_EQ(record["commodityNo"].stringValue(), "CS60101_-6_0");
    EXPECT_EQ(record["totalPrice"].stringValue(), "888.00");
    EXPECT_EQ(record["serverAndArea"].stringValue().substr(0, 12), "Q版三国>>");
    EXPECT_FALSE(record["isShowExtract"].boolValue());
    ASSERT_EQ(record["idImageList"].count(), 2u);
    for (const JSON& picture : record["idImageList"].arrayValue()) {
        const auto served = client.send("GET", pathOf(picture.stringValue()));
        EXPECT_EQ(served.httpStatus, 200u) << picture.stringValue();
        EXPECT_EQ(served.contentType, "image/png");
    }
    EXPECT_EQ(withNumberInAddress(accountDataPath, confirmingAccount)["status"].intValue(), 3007);

    EXPECT_EQ(withNumberInAddress(confirmBuyPath, confirmingAccount)["status"].intValue(), 0);
    EXPECT_EQ(withNumberInAddress(confirmBuyPath, confirmingAccount)["status"].intValue(), 3007);
    record = info(confirmingAccount)["data"];
    EXPECT_EQ(record["orderStatus"].intValue(), 8);
    EXPECT_EQ(record["extractAccount"].intValue(), 1);
    EXPECT_TRUE(record["isShowExtract"].boolValue());
    EXPECT_NE(record["changeAccountResult"].stringValue().find("</br>"), std::string::npos);

    const JSON data = withNumberInAddress(accountDataPath, confirmingAccount);
    EXPECT_EQ(data["status"].intValue(), 0);
    EXPECT_NE(data["data"]["content"].stringValue().find("游戏账号：ks000009"), std::string::npos);
    const std::string link = data["data"]["goToUrl"].stringValue();
    EXPECT_EQ(link.rfind("http://localhost:", 0), 0u) << link;
    EXPECT_EQ(client.send("GET", pathOf(link)).httpStatus, 200u);

    record = info(unpaidAccount)["data"];
    EXPECT_EQ(record["orderStatus"].intValue(), 0);
    EXPECT_TRUE(record["ifShowRePay"].boolValue());
    EXPECT_EQ(record["statusName"].stringValue(), "待付款");
    EXPECT_EQ(info(completedAccount)["data"]["orderStatus"].intValue(), 10);
    EXPECT_EQ(withNumberInAddress(accountDataPath, completedAccount)["status"].intValue(), 0);
}

// Tests the paid account orders being checked: the sample whose account customer service has not
// checked yet gives the unchecked layout (isZlyz 0, the check's words in validateResult), a checked
// one the checked layout.
TEST_F(AccountOrderAndChatTests, PaidAccountOrderBeforeAndAfterTheCheck)
{
    const JSON unchecked = info("610030000014")["data"];
    EXPECT_EQ(unchecked["orderStatus"].intValue(), 1);
    EXPECT_EQ(unchecked["isSsjt"].intValue(), 0);
    EXPECT_EQ(unchecked["isZlyz"].intValue(), 0);
    EXPECT_EQ(unchecked["imageCutResult"].stringValue(), "");
    EXPECT_EQ(unchecked["validateResult"].stringValue(), "客服正在核对账号资料，请耐心等待");
    EXPECT_EQ(info(confirmingAccount)["data"]["isZlyz"].intValue(), 1);
}

// Tests that the account endpoints answer only the buyer's own account orders.
TEST_F(AccountOrderAndChatTests, AccountEndpointsRefuse)
{
    for (const char* path : { confirmBuyPath, accountDataPath }) {
        EXPECT_EQ(client.post(path, "", { { "orderNo", confirmingAccount } })["status"].intValue(), 1002) << path;
        EXPECT_EQ(act(path, "")["status"].intValue(), 3002) << path;
        EXPECT_EQ(act(path, boughtGoods)["status"].intValue(), 3001) << path;
        EXPECT_EQ(act(path, "610099999999")["status"].intValue(), 3001) << path;
    }
    EXPECT_EQ(withNumberInAddress(confirmBuyPath, unpaidAccount)["status"].intValue(), 3007);
    EXPECT_EQ(withNumberInAddress(accountDataPath, unpaidAccount)["status"].intValue(), 3007);
}

// Tests the chat page: the cookie's user sees the buyer's or the seller's page of an order of
// theirs; without a known cookie the page sends the web view to /login; another user's order,
// or a request without the app's id, is refused; the order sent into the chat and customer
// service's taking over show. The customer-service chat shares the address.
TEST_F(AccountOrderAndChatTests, ChatPage)
{
    auto page = chatPage(confirmingAccount, token);
    EXPECT_EQ(page.httpStatus, 200u);
    EXPECT_NE(page.body.find("<body class=\"buyer\">"), std::string::npos);
    EXPECT_NE(page.body.find("WebViewJavascriptBridge.sendOrderInfo"), std::string::npos);
    EXPECT_NE(page.body.find("<p class=\"system hidden\">订单信息已发送到聊天</p>"), std::string::npos);
    EXPECT_NE(chatPage(soldGoods, token).body.find("<body class=\"seller\">"), std::string::npos);

    for (const std::string& cookie : { std::string(), std::string("stale") }) {
        page = chatPage(confirmingAccount, cookie);
        EXPECT_EQ(page.httpStatus, 200u);
        EXPECT_NE(page.body.find("location.replace('/login')"), std::string::npos) << cookie;
    }
    EXPECT_NE(client.send("GET", "/chat?siteId=kf_1&settingsId=kf_1_9").body.find("<title>在线客服</title>"), std::string::npos);
    EXPECT_EQ(chatPage("610099999999", token).httpStatus, 404u);
    EXPECT_EQ(chatPage(confirmingAccount, token, "0", "other-app").httpStatus, 400u);

    EXPECT_EQ(act("/api/Order/SendOrderInfoToWebChat", confirmingAccount, { { "isReSend", "false" } })["status"].intValue(), 0);
    EXPECT_EQ(act("/api/Order/SendOrderInfoToWebChat", confirmingAccount)["status"].intValue(), 3002);
    EXPECT_NE(chatPage(confirmingAccount, token).body.find("<p class=\"system \">订单信息已发送到聊天</p>"), std::string::npos);
    EXPECT_NE(chatPage(confirmingAccount, token, "3").body.find("<p class=\"system \">客服已介入"), std::string::npos);
}

// Tests the chat screen's order requests: the seller's escrow address (bare, on this host) and
// the call to it, the seller's delivery mark once, and the buyer's receipt without a check code.
TEST_F(AccountOrderAndChatTests, ChatRequests)
{
    const JSON escrow = act("/api/Order/EsUrl", soldGoods);
    ASSERT_EQ(escrow["status"].intValue(), 0);
    const std::string address = escrow["data"].stringValue();
    EXPECT_EQ(address.rfind("127.0.0.1:", 0), 0u) << address;
    EXPECT_EQ(client.post(pathOf("http://" + address), token)["status"].intValue(), 0);
    EXPECT_EQ(client.post(pathOf("http://" + address), "")["status"].intValue(), 1002);
    EXPECT_EQ(act("/api/Order/EsUrl", confirmingAccount)["status"].intValue(), 3001);

    EXPECT_EQ(act("/api/Order/EscortOrderSellerDelivery", soldGoods)["status"].intValue(), 0);
    EXPECT_EQ(act("/api/Order/EscortOrderSellerDelivery", soldGoods)["status"].intValue(), 3007);
    EXPECT_EQ(act("/api/Order/EscortOrderSellerDelivery", boughtGoods)["status"].intValue(), 3001);

    EXPECT_EQ(act("/api/Order/ReceiveCompleted", boughtGoods)["status"].intValue(), 0);
}

} // namespace
