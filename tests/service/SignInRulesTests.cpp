#include <string>

#include "tests/service/ServiceLogRecorder.h"
#include "tests/service/ServiceTest.h"

namespace {

// The limits of the sign-in and registration flows (service/data/signin.json): an image code after
// three wrong passwords for a name and after three registration codes from a device, five codes a
// destination, 13900000006 out of codes from the start and 13900000015 refused. Each request names
// the device it comes from, as the app sends its device id with every request.
class SignInRulesTests : public ServiceTest {
protected:
    static constexpr const char* needLoginCode = "/api/User/isNeedCodeForLogin";
    static constexpr const char* needRegistrationCode = "/api/User/isNeedCodeForReg";

    JSON postFrom(const std::string& device, const std::string& path, const ServiceClient::Fields& fields = {})
    {
        const auto all = ServiceClient::withChanges(client.signedFields("", fields), { { "deviceId", device } });
        return client.send("POST", path, ServiceClient::formEncoded(all)).json();
    }
    int loginStatus(const std::string& device, const std::string& password, const std::string& imageCode = "")
    {
        return static_cast<int>(postFrom(device, "/api/User/userLogin",
            { { "userId", "demo" }, { "password", encryptedLikeTheApp(password).value_or("") }, { "imageCode", imageCode } })["status"]
                .intValue());
    }
    // Whether the device is asked for an image code; when it is, the code drawn for it is in the log.
    bool needsCode(const std::string& device, const char* path)
    {
        const JSON reply = postFrom(device, path);
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        const bool needed = reply["data"]["needImage"].boolValue();
        EXPECT_EQ(reply["data"]["codeImage"].stringValue().empty(), !needed);
        return needed;
    }
    JSON registrationCode(const std::string& device, const std::string& phone, const std::string& imageCode = "")
    {
        return postFrom(device, "/api/User/sendPhoneCode", { { "phone", phone }, { "codeType", "53" }, { "imageCode", imageCode } });
    }
    static std::string otherThan(const std::string& code) { return code == "0000" ? "1111" : "0000"; }

    ServiceLogRecorder serviceLog;
};

// Tests the login's image code: three wrong passwords for a name make the device that tried show a
// code, and any other device that then tries the name too; without the right code even the right
// password is refused (the code is checked first and used up by each try); the right code with the
// right password signs in and clears the name and the device.
TEST_F(SignInRulesTests, LoginShowsAnImageCodeAfterThreeWrongPasswordsForAName)
{
    EXPECT_FALSE(needsCode("A", needLoginCode));
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(loginStatus("A", "wrongpass"), 2001);
    EXPECT_TRUE(needsCode("A", needLoginCode));
    const std::string code = serviceLog.lastImageCode();
    ASSERT_EQ(code.size(), 4u);
    EXPECT_EQ(loginStatus("A", "demo123", otherThan(code)), 3005);
    EXPECT_EQ(loginStatus("A", "demo123", code), 3005) << "a code is used up by the try it was sent with";

    EXPECT_FALSE(needsCode("B", needLoginCode));
    EXPECT_EQ(loginStatus("B", "demo123"), 3005);
    EXPECT_TRUE(needsCode("B", needLoginCode));

    ASSERT_TRUE(needsCode("A", needLoginCode));
    EXPECT_EQ(loginStatus("A", "demo123", serviceLog.lastImageCode()), 0);
    EXPECT_FALSE(needsCode("A", needLoginCode));
    EXPECT_EQ(loginStatus("A", "wrongpass"), 2001) << "the count of the name starts again";
    EXPECT_FALSE(needsCode("A", needLoginCode));
}

// Tests that wrong passwords for a name no user has are not kept, at the login or on the phone
// binding page (which anyone may post to unsigned): however many, no image code is asked for and
// the page keeps answering the wrong password; a known name's count goes on across both.
TEST_F(SignInRulesTests, WrongPasswordsCountOnlyForNamesOfUsers)
{
    const auto postBindingPage = [&](const std::string& userId) {
        return client
            .send("POST", "/BindMobile.aspx",
                ServiceClient::formEncoded({ { "userId", userId }, { "password", "wrongpass" }, { "mobile", "13700001111" } }))
            .body;
    };
    const std::string unknownName = "nobody-" + std::string(1000, 'x');
    for (int attempt = 0; attempt < 4; ++attempt) {
        const JSON login = postFrom("A", "/api/User/userLogin",
            { { "userId", unknownName }, { "password", encryptedLikeTheApp("wrongpass").value_or("") } });
        EXPECT_EQ(login["status"].intValue(), 2001) << attempt;
        EXPECT_NE(postBindingPage(unknownName).find("用户名或密码错误"), std::string::npos) << attempt;
    }
    EXPECT_FALSE(needsCode("A", needLoginCode));

    EXPECT_EQ(loginStatus("A", "wrongpass"), 2001);
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_NE(postBindingPage("demo").find("用户名或密码错误"), std::string::npos) << attempt;
    EXPECT_NE(postBindingPage("demo").find("密码错误次数过多"), std::string::npos);
    EXPECT_EQ(loginStatus("A", "demo123"), 3005);
}

// Tests the registration's image code: after three codes asked for from a device, its next request
// is refused with -200025 until it carries the device's image code; other devices are not affected.
TEST_F(SignInRulesTests, RegistrationCodesNeedTheImageCodeAfterThreeFromADevice)
{
    for (const char* phone : { "13911110001", "13911110002", "13911110003" })
        EXPECT_EQ(registrationCode("A", phone)["status"].intValue(), 0) << phone;
    EXPECT_TRUE(needsCode("A", needRegistrationCode));
    EXPECT_FALSE(needsCode("B", needRegistrationCode));
    EXPECT_EQ(registrationCode("A", "13911110004")["status"].intValue(), -200025);

    ASSERT_TRUE(needsCode("A", needRegistrationCode));
    const std::string code = serviceLog.lastImageCode();
    const JSON wrong = registrationCode("A", "13911110004", otherThan(code));
    EXPECT_EQ(wrong["status"].intValue(), -200025);
    EXPECT_EQ(wrong["msg"].stringValue(), "图形验证码错误，请重新输入");
    ASSERT_TRUE(needsCode("A", needRegistrationCode));
    EXPECT_EQ(registrationCode("A", "13911110004", serviceLog.lastImageCode())["status"].intValue(), 0);
    EXPECT_EQ(registrationCode("B", "13911110005")["status"].intValue(), 0);
}

// Tests the refusals that send the user to customer service: a refused number (-200015) for its
// code and its registration, a number that had its five codes (-200006, and one out of codes from
// the start), and for a forgotten password a locked account (-200015) and a user who had five
// codes (-200006) on either channel.
TEST_F(SignInRulesTests, RefusalsThatOfferCustomerService)
{
    EXPECT_EQ(registrationCode("A", "13900000015")["status"].intValue(), -200015);
    EXPECT_EQ(client.post("/api/User/userReg", "",
                  { { "phone", "13900000015" }, { "password", encryptedLikeTheApp("newpass1").value_or("") }, { "phoneCode", "123456" } })
                  ["status"]
                  .intValue(),
        -200015);
    EXPECT_EQ(registrationCode("A", "13900000006")["status"].intValue(), -200006);
    // Each code from another device, so no image code is asked for.
    for (int sent = 0; sent < 5; ++sent)
        EXPECT_EQ(registrationCode("D" + std::to_string(sent), "13911112222")["status"].intValue(), 0) << sent;
    const JSON sixth = registrationCode("D5", "13911112222");
    EXPECT_EQ(sixth["status"].intValue(), -200006);
    EXPECT_EQ(sixth["msg"].stringValue(), "该手机号获取验证码次数过多，请联系客服");

    EXPECT_EQ(client.post("/api/User/sendPhoneCode", "", { { "phone", "frozen" }, { "codeType", "50" } })["status"].intValue(),
        -200015);
    for (int sent = 0; sent < 5; ++sent) {
        const JSON reply = sent % 2 == 0 ? client.post("/api/User/sendPhoneCode", "", { { "phone", "demo" }, { "codeType", "50" } })
                                         : client.post("/api/User/sendWechatCode", "", { { "userId", "demo" }, { "type", "50" } });
        EXPECT_EQ(reply["status"].intValue(), 0) << sent;
    }
    EXPECT_EQ(client.post("/api/User/sendWechatCode", "", { { "userId", "demo" }, { "type", "50" } })["status"].intValue(), -200006);
}

} // namespace
