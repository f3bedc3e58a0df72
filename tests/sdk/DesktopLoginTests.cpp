#include "tests/sdk/DesktopStandInTest.h"

#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/QQSDK.h"
#include "platform/sdk/WeChatSDK.h"

namespace {

using DesktopLoginTest = DesktopStandInTest;

// Records what a QQ login session reports.
class QQOutcomes final : public QQAuthorizationDelegate {
public:
    void qqDidLogin() override { events.push_back("login"); }
    void qqDidNotLogin(bool cancelled) override { events.push_back(cancelled ? "cancelled" : "failed"); }
    void qqDidNotNetwork() override { events.push_back("noNetwork"); }
    void qqDidGetUserInfo(const QQUserInfoResponse& response) override
    {
        events.push_back("userInfo");
        userInfo = response;
    }

    std::vector<std::string> events;
    QQUserInfoResponse userInfo;
};

const SendAuthResp* loginAnswer(const std::vector<std::shared_ptr<const BaseResp>>& answers)
{
    return answers.size() == 1 ? dynamic_cast<const SendAuthResp*>(answers[0].get()) : nullptr;
}

} // namespace

// Tests that an approved WeChat login comes back through "<app id>://oauth" to the delegate named
// with the URL, with a code and the request's state; a refused one with the user's cancel.
TEST_F(DesktopLoginTest, WeChatLoginAnswersThroughTheAppsURLEntry)
{
    WeChatSDK::shared().registerApp("wx0123456789abcdef");
    for (bool approved : { true, false }) {
        SCOPED_TRACE(approved ? "approved" : "refused");
        prompt->approves = approved;
        session->answers.clear();
        urlsOfferedToApp.clear();
        auto requester = std::make_shared<WeChatAnswers>();
        EXPECT_TRUE(WeChatSDK::shared().sendAuthReq({ "snsapi_userinfo", "1234" }, requester));
        runUntil([&] { return !session->answers.empty(); });
        RunLoop::runUntilIdle();

        const SendAuthResp* answer = loginAnswer(session->answers);
        ASSERT_NE(answer, nullptr);
        EXPECT_TRUE(requester->answers.empty());
        EXPECT_EQ(answer->state, "1234");
        EXPECT_EQ(answer->errCode, approved ? WeChatSuccess : WeChatErrorUserCancel);
        EXPECT_EQ(answer->code.empty(), !approved);
        ASSERT_EQ(urlsOfferedToApp.size(), 1u);
        EXPECT_TRUE(urlsOfferedToApp[0].starts_with("wx0123456789abcdef://oauth?"));
    }
}

// Tests that without a URL entry the WeChat answer goes to the delegate of the request, once.
TEST_F(DesktopLoginTest, WeChatLoginFallsBackToTheRequestsDelegate)
{
    appTakesURLs = false;
    prompt->approves = true;
    WeChatSDK::shared().registerApp("wx0123456789abcdef");
    auto requester = std::make_shared<WeChatAnswers>();
    WeChatSDK::shared().sendAuthReq({ "snsapi_userinfo", "1234" }, requester);
    runUntil([&] { return !requester->answers.empty(); });
    RunLoop::runUntilIdle();

    const SendAuthResp* answer = loginAnswer(requester->answers);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->errCode, WeChatSuccess);
    EXPECT_FALSE(answer->code.empty());
    EXPECT_TRUE(session->answers.empty());
}

// Tests that the codes of two approved WeChat logins name the same account in their first 16
// digits and differ after them, so the WeChat host can recognise a returning user.
TEST_F(DesktopLoginTest, WeChatCodesNameTheSameAccount)
{
    prompt->approves = true;
    WeChatSDK::shared().registerApp("wx0123456789abcdef");
    std::vector<std::string> codes;
    for (int login = 0; login < 2; ++login) {
        session->answers.clear();
        WeChatSDK::shared().sendAuthReq({ "snsapi_userinfo", "1234" }, std::make_shared<WeChatAnswers>());
        runUntil([&] { return !session->answers.empty(); });
        const SendAuthResp* answer = loginAnswer(session->answers);
        ASSERT_NE(answer, nullptr);
        codes.push_back(answer->code);
    }
    ASSERT_EQ(codes[0].size(), 48u);
    EXPECT_EQ(codes[0].find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(codes[0].substr(0, 16), codes[1].substr(0, 16));
    EXPECT_NE(codes[0], codes[1]);
}

// Tests that an approved QQ login gives the session an open id that stays the same across logins
// and a fresh access token, and that the user information then carries a nickname and picture text.
TEST_F(DesktopLoginTest, ApprovedQQLoginFillsTheSessionAndUserInformation)
{
    prompt->approves = true;
    auto outcomes = std::make_shared<QQOutcomes>();
    auto first = QQSDK::shared().makeAuthorization("1000000000", outcomes);
    auto second = QQSDK::shared().makeAuthorization("1000000000", outcomes);
    EXPECT_TRUE(first->authorize({ "get_user_info", "get_simple_userinfo" }, true));
    EXPECT_TRUE(second->authorize({ "get_user_info", "get_simple_userinfo" }, true));
    runUntil([&] { return outcomes->events.size() == 2; });

    EXPECT_EQ(outcomes->events, (std::vector<std::string> { "login", "login" }));
    EXPECT_TRUE(urlsOfferedToApp.at(0).starts_with("tencent1000000000://qzapp?"));
    EXPECT_EQ(first->openId().size(), 32u);
    EXPECT_EQ(first->openId(), second->openId());
    EXPECT_FALSE(first->accessToken().empty());
    EXPECT_NE(first->accessToken(), second->accessToken());

    EXPECT_TRUE(first->getUserInfo());
    runUntil([&] { return outcomes->events.size() == 3; });
    EXPECT_EQ(outcomes->userInfo.retCode, 0);
    EXPECT_TRUE(outcomes->userInfo.jsonResponse["nickname"].isString());
    EXPECT_TRUE(outcomes->userInfo.jsonResponse["figureurl_qq_2"].isString());
}

// Tests that a refused QQ login reports the user's cancel, leaves the session without ids, and that
// asking for user information then still answers, as a failure.
TEST_F(DesktopLoginTest, RefusedQQLoginIsCancelled)
{
    auto outcomes = std::make_shared<QQOutcomes>();
    auto authorization = QQSDK::shared().makeAuthorization("1000000000", outcomes);
    authorization->authorize({ "get_user_info" }, true);
    runUntil([&] { return !outcomes->events.empty(); });
    EXPECT_EQ(outcomes->events, (std::vector<std::string> { "cancelled" }));
    EXPECT_TRUE(authorization->openId().empty());
    EXPECT_TRUE(authorization->accessToken().empty());

    EXPECT_FALSE(authorization->getUserInfo());
    runUntil([&] { return outcomes->events.size() == 2; });
    EXPECT_NE(outcomes->userInfo.retCode, 0);
    EXPECT_FALSE(outcomes->userInfo.jsonResponse.exists());
}
