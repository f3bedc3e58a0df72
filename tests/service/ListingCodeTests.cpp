#include <string>

#include "tests/service/ServiceLogRecorder.h"
#include "tests/service/ServiceTest.h"

namespace {

// The demo user with its listing CS10101_1_11 (CS10101_1_0 is no listing of its).
class ListingCodeTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    // Asks for a listing code (type 8) on a channel, as the verification window does, and reads
    // it from the log.
    std::string sendCode(int channel, const std::string& listing)
    {
        const JSON reply = channel == 1
            ? client.post("/api/User/sendPhoneCode", token, { { "phone", "demo" }, { "codeType", "8" }, { "orderNo", listing } })
            : client.post("/api/User/sendWechatCode", token, { { "UserId", "demo" }, { "type", "8" }, { "orderNo", listing } });
        EXPECT_EQ(reply["status"].intValue(), 0) << reply.dump();
        return serviceLog.lastCode();
    }
    // The check as the listing page's bridge sends it: the keys in the query and in the form.
    JSON check(const std::string& code, const std::string& listing, const std::string& checkType)
    {
        return client.post("/api/Commodity/checkCodeForModifyCommodity?code=" + code + "&commodityNo=" + listing + "&checkType=" + checkType,
            token, { { "code", code }, { "commodityNo", listing }, { "checkType", checkType } });
    }

    ServiceLogRecorder serviceLog;
    std::string token;
};

// Tests the listing pages' code check: a code sent for the listing on its channel passes once; a
// wrong code, another channel's, another listing's, a listing not the user's and an unknown
// channel are refused; a new listing (no number) is checked with the code sent without one.
TEST_F(ListingCodeTests, CodeSentForTheListingPassesOnce)
{
    const std::string code = sendCode(1, "CS10101_1_11");
    ASSERT_EQ(code.size(), 6u);
    const std::string wrong = code == "000000" ? "111111" : "000000";
    EXPECT_EQ(check(wrong, "CS10101_1_11", "1")["msg"].stringValue(), "验证码错误或已失效");
    EXPECT_EQ(check(code, "CS10101_1_11", "2")["status"].intValue(), 3005) << "sent by SMS, checked as WeChat";
    EXPECT_EQ(check(code, "CS10101_1_11", "3")["status"].intValue(), 3002);
    EXPECT_EQ(check(code, "CS10101_1_0", "1")["status"].intValue(), 3001);
    const JSON passed = check(code, "CS10101_1_11", "1");
    EXPECT_EQ(passed["status"].intValue(), 0) << passed.dump();
    EXPECT_EQ(check(code, "CS10101_1_11", "1")["status"].intValue(), 3005) << "used up";

    EXPECT_EQ(check(sendCode(2, ""), "", "2")["status"].intValue(), 0);
    EXPECT_EQ(client.post("/api/Commodity/checkCodeForModifyCommodity", "", { { "code", code } })["status"].intValue(), 1002);
}

// Tests that a listing code takes four wrong tries and still passes, and dies at the fifth: the
// right code is then refused with the wrong code's text until a new one is sent.
TEST_F(ListingCodeTests, CodeDiesAfterFiveWrongTries)
{
    for (const int wrongTries : { 4, 5 }) {
        const std::string code = sendCode(1, "CS10101_1_11");
        ASSERT_EQ(code.size(), 6u);
        const std::string wrong = code == "000000" ? "111111" : "000000";
        for (int attempt = 0; attempt < wrongTries; ++attempt)
            EXPECT_EQ(check(wrong, "CS10101_1_11", "1")["status"].intValue(), 3005) << attempt;
        const JSON reply = check(code, "CS10101_1_11", "1");
        EXPECT_EQ(reply["status"].intValue(), wrongTries < 5 ? 0 : 3005) << wrongTries;
        EXPECT_EQ(reply["msg"].stringValue(), wrongTries < 5 ? "验证成功" : "验证码错误或已失效") << wrongTries;
    }
}

} // namespace
