#include "tests/service/ServiceTest.h"

#include "platform/foundation/Base64.h"
#include "platform/foundation/Digest.h"

namespace {

using SessionTests = ServiceTest;

// Tests that a request whose appId or signature is not the client's own is refused with a
// non-zero status, and that the correct signature over the request's own token is accepted.
TEST_F(SessionTests, RefusesWrongSignatures)
{
    const auto& config = service.config();
    auto signature = [&](const std::string& clientId, const std::string& token) {
        return Digest::hexString(Digest::md5(clientId + config.requestSigningKey() + token));
    };
    struct Case {
        const char* name;
        std::string appId;
        std::string signature;
        std::string token;
        int status;
    };
    const Case cases[] = {
        { "correct, guest", config.clientId(), signature(config.clientId(), ""), "", 0 },
        { "correct, with a token", config.clientId(), signature(config.clientId(), "abc"), "abc", 0 },
        { "signed over another token", config.clientId(), signature(config.clientId(), "other"), "abc", 1001 },
        { "another client id", "99", signature("99", ""), "", 1001 },
        { "upper-case digits", config.clientId(), "X" + signature(config.clientId(), "").substr(1), "", 1001 },
        { "no signature", config.clientId(), "", "", 1001 },
    };
    for (const Case& testCase : cases) {
        std::string body = ServiceClient::formEncoded(
            { { "appId", testCase.appId }, { "signature", testCase.signature }, { "token", testCase.token } });
        JSON reply = client.send("POST", "/api/Common/getShowOrHide", body).json();
        EXPECT_EQ(reply["status"].intValue(), testCase.status) << testCase.name;
        if (testCase.status != 0) {
            EXPECT_EQ(reply["msg"].stringValue(), "签名错误") << testCase.name;
        }
    }
}

// Tests that a password encrypted the app's way logs the demo user in, and that the token issued
// then opens the user information with the balances as exact texts.
TEST_F(SessionTests, LoginIssuesTokenAcceptedByUserInformation)
{
    std::string token = logIn();
    ASSERT_EQ(token.size(), 32u);

    JSON reply = client.post("/api/UserCenter/getUserInfo", token);
    ASSERT_EQ(reply["status"].intValue(), 0) << reply.dump();
    JSON data = reply["data"];
    EXPECT_EQ(data["userId"].stringValue(), "demo");
    EXPECT_EQ(data["money"].stringValue(), "1234.50");
    EXPECT_EQ(data["totalMoney"].stringValue(), "1534.50");
    EXPECT_EQ(data["yajin"].stringValue(), "300.00");
    EXPECT_EQ(data["kzuan"].intValue(), 260);
    EXPECT_TRUE(data["onLine"].isBool());

    // A second login gives a new token; both stay valid, as for a user on two devices.
    std::string second = logIn();
    EXPECT_NE(second, token);
    EXPECT_EQ(client.post("/api/UserCenter/getUserInfo", token)["status"].intValue(), 0);
}

// Tests that user information needs a token the service issued, signed correctly.
TEST_F(SessionTests, UserInformationNeedsIssuedToken)
{
    for (const std::string token : { "", "0123456789abcdef0123456789abcdef" }) {
        JSON reply = client.post("/api/UserCenter/getUserInfo", token);
        EXPECT_EQ(reply["status"].intValue(), 1002) << "token " << token;
        EXPECT_EQ(reply["msg"].stringValue(), "请先登录");
        EXPECT_FALSE(reply["data"].exists());
    }
}

// Tests the failures of the login: a wrong password or an unknown user, a password that was not
// encrypted with the service's key, and a locked account (the status the login screen acts on).
TEST_F(SessionTests, LoginFailures)
{
    struct Case {
        const char* name;
        std::string userId;
        std::string password;
        int status;
    };
    const Case cases[] = {
        { "wrong password", "demo", encryptedLikeTheApp("demo124").value_or(""), 2001 },
        { "unknown user", "nobody", encryptedLikeTheApp("demo123").value_or(""), 2001 },
        { "empty user id", "", encryptedLikeTheApp("demo123").value_or(""), 2001 },
        { "password in clear", "demo", "demo123", 2002 },
        { "not base64 of whole blocks", "demo", "QUJD", 2002 },
        { "no password", "demo", "", 2002 },
        { "locked account", "frozen", encryptedLikeTheApp("demo123").value_or(""), -200020 },
    };
    for (const Case& testCase : cases) {
        JSON reply = client.post("/api/User/userLogin", "",
            { { "imageCode", "" }, { "userId", testCase.userId }, { "password", testCase.password } });
        EXPECT_EQ(reply["status"].intValue(), testCase.status) << testCase.name;
        EXPECT_FALSE(reply["msg"].stringValue().empty()) << testCase.name;
        EXPECT_FALSE(reply["data"]["token"].exists()) << testCase.name;
    }
}

// Tests that the login screen's image-code requests answer: no code needed, and a code picture
// that decodes as strict base64.
TEST_F(SessionTests, ImageCodeRequests)
{
    JSON needCode = client.post("/api/User/isNeedCodeForLogin");
    EXPECT_EQ(needCode["status"].intValue(), 0);
    EXPECT_FALSE(needCode["data"]["needImage"].boolValue());

    JSON imageCode = client.post("/api/User/getImageCode", "", { { "type", "2" } });
    EXPECT_EQ(imageCode["status"].intValue(), 0);
    auto picture = Base64::decode(imageCode["data"]["codeImage"].stringValue());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->substr(0, 4), "\x89PNG");
}

} // namespace
