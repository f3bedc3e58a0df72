#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "platform/foundation/Digest.h"
#include "service/ServiceLog.h"
#include "tests/service/ServiceTest.h"

namespace {

// The demo's data names the WeChat app this way (service/data/config.json).
constexpr const char* weChatAppId = "wx5a1c0e7d3b9f2468";

// The codes the service "sends" are read from its log, where a phone or WeChat would get them.
class AccountEndpointsTests : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceLog::setSink([this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        });
    }
    void TearDown() override { ServiceLog::setSink({}); }

    // The last code of `digits` digits the log names after `prefix`, or "".
    std::string lastLoggedCode(const std::string& prefix, int digits)
    {
        std::lock_guard lock(logMutex_);
        const std::regex pattern(prefix + " (\\d{" + std::to_string(digits) + "})");
        for (auto line = log_.rbegin(); line != log_.rend(); ++line) {
            std::smatch found;
            if (std::regex_search(*line, found, pattern))
                return found[1];
        }
        return "";
    }

    std::string smsCode(const std::string& phone, int codeType, const std::string& token = "")
    {
        JSON reply = client.post("/api/User/sendPhoneCode", token,
            { { "phone", phone }, { "codeType", std::to_string(codeType) }, { "imageCode", "" } });
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        EXPECT_EQ(reply.dump().find(lastLoggedCode("验证码", 6)), std::string::npos) << "a code in the reply";
        return lastLoggedCode("验证码", 6);
    }

    // The image code shown to the test client's device.
    std::string imageCode()
    {
        JSON reply = client.post("/api/User/getImageCode", "", { { "type", "3" } });
        EXPECT_FALSE(reply["data"]["codeImage"].stringValue().empty());
        return lastLoggedCode("图形验证码", 4);
    }

    JSON registerByPhone(const std::string& phone, const std::string& password, const std::string& code)
    {
        return client.post("/api/User/userReg", "",
            { { "phone", phone }, { "password", encryptedLikeTheApp(password).value_or("") }, { "phoneCode", code } });
    }

    // A login code of the desktop WeChat stand-in's form: 16 digits naming the account, 32 new.
    static std::string weChatCode(const std::string& account, int login)
    {
        return account + Digest::hexString(Digest::md5("login" + std::to_string(login)));
    }
private:
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// Tests a phone registration: the code goes to the number, a wrong code and a registered number
// are refused, and the new user logs in with the password and stays for the run.
TEST_F(AccountEndpointsTests, PhoneRegistrationAndLogin)
{
    EXPECT_EQ(client.post("/api/User/isNeedCodeForReg")["data"]["needImage"].boolValue(), false);
    EXPECT_EQ(client.post("/api/User/sendPhoneCode", "", { { "phone", "23800138000" }, { "codeType", "53" } })["status"].intValue(),
        3002);
    const std::string code = smsCode("13912345678", 53);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(registerByPhone("13912345678", "newpass1", code == "000000" ? "111111" : "000000")["status"].intValue(), 3003);
    EXPECT_EQ(registerByPhone("13912345678", "newpass1", code)["status"].intValue(), 0);
    EXPECT_EQ(registerByPhone("13912345678", "newpass1", code)["status"].intValue(), -200010);
    EXPECT_EQ(client.post("/api/User/sendPhoneCode", "", { { "phone", "13912345678" }, { "codeType", "53" } })["status"].intValue(),
        -200010);
    EXPECT_EQ(logIn("13912345678", "newpass1").size(), 32u);
    EXPECT_EQ(logIn("13912345678", "wrongpass").size(), 0u);
}

// Tests the WeChat host and the partner sign-in: the code is exchanged once with the app's id and
// secret, the user information needs the token of that open id, an unbound account answers
// status 0, the sign-up binds it (with a token of the host) and the next partner login signs in.
TEST_F(AccountEndpointsTests, WeChatSignUpThenSignIn)
{
    const std::string secret = service.appSettings()["wechatAppSecret"].stringValue();
    const std::string code = weChatCode("0123456789abcdef", 1);
    const auto exchange = [&](const std::string& appId, const std::string& appSecret, const std::string& loginCode) {
        return client
            .send("GET", "/sns/oauth2/access_token?appid=" + appId + "&secret=" + appSecret + "&code=" + loginCode
                    + "&grant_type=authorization_code")
            .json();
    };
    EXPECT_EQ(exchange(weChatAppId, "00000000000000000000000000000000", code)["errcode"].intValue(), 40125);
    EXPECT_EQ(exchange("wx0000000000000000", secret, code)["errcode"].intValue(), 40013);
    EXPECT_EQ(exchange(weChatAppId, secret, "1234")["errcode"].intValue(), 40029);
    JSON grant = exchange(weChatAppId, secret, code);
    ASSERT_FALSE(grant.contains("errcode")) << grant.dump();
    EXPECT_EQ(exchange(weChatAppId, secret, code)["errcode"].intValue(), 40029);
    const std::string openId = grant["openid"].stringValue();
    const std::string token = grant["access_token"].stringValue();
    EXPECT_EQ(exchange(weChatAppId, secret, weChatCode("0123456789abcdef", 2))["openid"].stringValue(), openId);

    JSON profile = client.send("GET", "/sns/userinfo?access_token=" + token + "&openid=" + openId).json();
    EXPECT_TRUE(profile["nickname"].isString());
    EXPECT_EQ(profile["unionid"].stringValue(), grant["unionid"].stringValue());
    EXPECT_EQ(client.send("GET", "/sns/userinfo?access_token=" + token + "&openid=other").json()["errcode"].intValue(), 40003);

    const ServiceClient::Fields partner { { "loginType", "wx" }, { "loginThirdId", openId }, { "loginUnionid", "" } };
    JSON first = client.post("/api/User/partnerLogin", "", partner);
    ASSERT_EQ(first["status"].intValue(), 0);
    EXPECT_EQ(first["data"]["status"].stringValue(), "0");

    const std::string sms = smsCode("13987654321", 53);
    const auto signUp = [&](const std::string& accessToken) {
        return client.post("/api/User/userReg", "",
            { { "phone", "13987654321" }, { "phoneCode", sms }, { "loginType", "wx" }, { "loginThirdId", openId },
                { "loginUnionid", "" }, { "accessToken", accessToken } });
    };
    EXPECT_NE(signUp("forged")["status"].intValue(), 0);
    JSON signedUp = signUp(token);
    ASSERT_EQ(signedUp["status"].intValue(), 0) << signedUp.dump();
    EXPECT_EQ(signedUp["data"]["token"].stringValue().size(), 32u);

    JSON again = client.post("/api/User/partnerLogin", "", partner);
    EXPECT_EQ(again["data"]["status"].intValue(), 1);
    const std::string sessionToken = again["data"]["token"].stringValue();
    EXPECT_EQ(client.post("/api/UserCenter/getUserInfo", sessionToken)["data"]["userId"].stringValue(), "13987654321");
}

// Tests the password recovery: the image code of the device, the bindings of the account, a code
// by SMS checked once, and the new password, which then logs in while the old one does not; a new
// password without a passed check is refused.
TEST_F(AccountEndpointsTests, PasswordRecoveryByPhone)
{
    EXPECT_EQ(client.post("/api/User/findPswCheck", "", { { "userId", "demo" }, { "imageCode", "0000x" } })["status"].intValue(),
        3005);
    JSON account = client.post("/api/User/findPswCheck", "", { { "userId", "demo" }, { "imageCode", imageCode() } });
    ASSERT_EQ(account["status"].intValue(), 0) << account.dump();
    EXPECT_TRUE(account["data"]["isBindPhone"].boolValue());
    EXPECT_TRUE(account["data"]["isBindWeChat"].boolValue());
    EXPECT_EQ(account["data"]["phoneNum"].stringValue(), "138****5678");

    const auto newPassword = [&] {
        return client.post("/api/User/findPswUpdatePsw", "",
            { { "userId", "demo" }, { "password", encryptedLikeTheApp("changed1").value_or("") } });
    };
    EXPECT_EQ(newPassword()["status"].intValue(), 3006);
    const std::string code = smsCode("demo", 50);
    ASSERT_EQ(code.size(), 6u);
    const auto check = [&](const std::string& typed) {
        return client.post("/api/User/findPswCheckCode", "",
            { { "userId", "demo" }, { "checkCode", typed }, { "codeType", "50" }, { "checkType", "1" } });
    };
    EXPECT_EQ(check(code)["status"].intValue(), 0);
    EXPECT_EQ(check(code)["status"].intValue(), 3003);
    JSON saved = newPassword();
    ASSERT_EQ(saved["status"].intValue(), 0) << saved.dump();
    EXPECT_EQ(saved["data"]["token"].stringValue().size(), 32u);
    EXPECT_EQ(logIn("demo", "demo123").size(), 0u);
    EXPECT_EQ(logIn("demo", "changed1").size(), 32u);
}

// Tests that the codes of a signed-in user's purposes (a password change, the fingerprint switch)
// need that user's session, and that the switch opens with a WeChat code and closes without one.
TEST_F(AccountEndpointsTests, FingerprintSwitchNeedsTheUsersCode)
{
    EXPECT_EQ(client.post("/api/User/sendWechatCode", "", { { "UserId", "demo" }, { "type", "55" } })["status"].intValue(), 1002);
    const std::string token = logIn();
    JSON sent = client.post("/api/User/sendWechatCode", token, { { "UserId", "demo" }, { "type", "55" }, { "orderNo", "" } });
    ASSERT_EQ(sent["status"].intValue(), 0) << sent.dump();
    const std::string code = lastLoggedCode("验证码", 6);
    ASSERT_EQ(code.size(), 6u);
    EXPECT_EQ(client.post("/api/UserCenter/OpenFingerprintValidate", token, { { "checkType", "1" }, { "code", code } })["status"].intValue(),
        3003);
    EXPECT_EQ(client.post("/api/UserCenter/OpenFingerprintValidate", token, { { "checkType", "2" }, { "code", code } })["status"].intValue(),
        0);
    EXPECT_EQ(client.post("/api/UserCenter/CloseFingerprintValidate", token)["status"].intValue(), 0);
    EXPECT_EQ(client.post("/api/UserCenter/CloseFingerprintValidate")["status"].intValue(), 1002);
}

// Tests the user agreement page: served to anyone, its help link on the help host.
TEST_F(AccountEndpointsTests, AgreementPage)
{
    auto page = client.send("GET", "/protocol/userProtocol.htm");
    EXPECT_EQ(page.httpStatus, 200u);
    EXPECT_NE(page.body.find("KS630用户服务协议"), std::string::npos);
    EXPECT_NE(page.body.find("http://localhost:"), std::string::npos);
}

} // namespace
