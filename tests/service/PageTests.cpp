#include "tests/service/ServiceTest.h"

namespace {

class PageTests : public ServiceTest {
protected:
    // The page as the app's web page loads it: its own query, then the signed keys appended.
    ServiceClient::Response openSigned(const std::string& pathAndQuery, const std::string& token)
    {
        return client.send("GET", pathAndQuery + "&" + ServiceClient::formEncoded(client.signedFields(token)));
    }
};

// Tests that an order form opened without a logged-in user sends the web view to "/login", which
// the app answers with its login screen.
TEST_F(PageTests, OrderFormWithoutLoginGoesToLogin)
{
    ServiceClient::Response response = openSigned("/app/newCreateSingleOrder.aspx?ID=100001", "");
    EXPECT_EQ(response.httpStatus, 200u);
    EXPECT_NE(response.body.find("location.replace('/login')"), std::string::npos);
}

// Tests that a logged-in user's order form shows the goods number escaped, so a number from the
// address can never become markup.
TEST_F(PageTests, OrderFormEscapesWhatTheAddressCarries)
{
    std::string token = logIn();
    ServiceClient::Response response = openSigned("/app/newCreateSingleOrder.aspx?ID=%3Cscript%3Ex%3C/script%3E", token);
    EXPECT_EQ(response.httpStatus, 200u);
    EXPECT_EQ(response.contentType, "text/html");
    EXPECT_NE(response.body.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(response.body.find("<script>x"), std::string::npos);
}

// Tests that a page with a wrong signature is refused with a page saying so.
TEST_F(PageTests, PageWithWrongSignatureIsRefused)
{
    ServiceClient::Response response =
        client.send("GET", "/app/newPublish.aspx?gm=1&appId=10&signature=0123&token=&deviceId=x&platform=ios");
    EXPECT_EQ(response.httpStatus, 403u);
    EXPECT_NE(response.body.find("签名错误"), std::string::npos);
}

// Tests that submitting an order form keeps the order and answers with the payment address the
// app intercepts; bad quantities, goods for no role and guests are refused.
TEST_F(PageTests, SubmittedOrderLeadsToPaymentAddress)
{
    std::string token = logIn();
    JSON reply = client.post("/app/submitOrder", token, { { "ID", "CS10101_2_0" }, { "quantity", "2" }, { "roleName", "小明" } });
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    std::string orderNo = reply["data"]["orderNo"].stringValue();
    EXPECT_FALSE(orderNo.empty());
    EXPECT_EQ(orderNo.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(reply["data"]["payURL"].stringValue(), "/newpay.aspx?id=" + orderNo + "&order=1");

    for (const std::string quantity : { "0", "1000", "x", "" })
        EXPECT_NE(client.post("/app/submitOrder", token, { { "ID", "CS10101_2_0" }, { "quantity", quantity } })["status"].intValue(), 0)
            << quantity;
    for (const std::string role : { "", "  " }) {
        const JSON refused = client.post("/app/submitOrder", token, { { "ID", "CS10101_2_0" }, { "quantity", "1" }, { "roleName", role } });
        EXPECT_EQ(refused["status"].intValue(), 3002) << refused.dump();
        EXPECT_EQ(refused["msg"].stringValue(), "请填写收货角色名");
    }
    EXPECT_EQ(client.post("/app/submitOrder", "", { { "ID", "CS10101_2_0" }, { "quantity", "1" } })["status"].intValue(), 1002);
}

// Tests that the publishing page reaches the app's script bridge and defines the functions the
// app calls back.
TEST_F(PageTests, PublishingPageUsesTheScriptBridge)
{
    std::string page = openSigned("/app/newPublish.aspx?gm=1&c=1&a=101&srv=10101&b=4", logIn()).body;
    for (const char* expected : { "WebViewJavascriptBridge", "showEditKeyBoard(", "showVailAlert(", "window.call_app_param",
             "window.callBackResult", "/app/appMsgTip?json=" })
        EXPECT_NE(page.find(expected), std::string::npos) << expected;
}

} // namespace
