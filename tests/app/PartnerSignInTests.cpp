#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/MMLoginViewModel.h"
#include "app/Class/Accound/Partner/WeChatOpenPlatform.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/foundation/Settings.h"
#include "platform/sdk/WeChatResponses.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* partnerLoginPath = "/api/User/partnerLogin";
constexpr const char* accessTokenPath = "/sns/oauth2/access_token";
constexpr const char* partnerUserInfoPath = "/sns/userinfo";
constexpr const char* appSecret = "0123456789abcdef0123456789abcdef";

JSON partnerReply(const JSON& status, const std::string& token = "")
{
    return CanonicalReplies::okEnvelope(JSON::object({ { "status", status }, { "token", token } }));
}

JSON weChatToken()
{
    return JSON::object({ { "access_token", "WXTOKEN" }, { "expires_in", 7200 }, { "openid", "oWX123" } });
}

JSON weChatProfile()
{
    return JSON::object({ { "openid", "oWX123" }, { "nickname", "微信小明" }, { "headimgurl", "http://127.0.0.1/wx.png" },
        { "unionid", "uWX9" } });
}

class PartnerSignInTests : public AccountTestCase {
protected:
    void SetUp() override
    {
        AccountTestCase::SetUp();
        Settings settings = Settings::shared();
        settings.set(Settings::Key::wechatApiBaseURL, server.baseURL());
        settings.set(Settings::Key::wechatAppSecret, appSecret);
        Settings::setShared(settings);
        server.route(accessTokenPath, StubReply::json(weChatToken()));
        server.route(partnerUserInfoPath, StubReply::json(weChatProfile()));
    }

    std::vector<std::string> sdkCalls(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const auto& call : sdks->log->calls())
            if (call.starts_with(prefix))
                calls.push_back(call);
        return calls;
    }

    // The state the last WeChat login request carried.
    std::string lastWeChatState() const
    {
        const auto calls = sdkCalls("wechat.sendAuthReq ");
        return calls.empty() ? "" : calls.back().substr(calls.back().rfind(' ') + 1);
    }

    // Waits for the partner login of a flow and lets its reply land.
    bool waitForPartnerLogin(std::size_t count = 1) { return waitForRequests(partnerLoginPath, count); }

    std::shared_ptr<MMThreeRegistViewController> signUpScreen() const
    {
        return std::dynamic_pointer_cast<MMThreeRegistViewController>(topScreen());
    }
};

// Tests the readings of the WeChat open platform's replies: a transport failure, a body that is no
// object, an "errcode" of any value (0 included) and a required key missing or not text.
TEST_F(PartnerSignInTests, WeChatRepliesAreReadStrictly)
{
    using Problem = WeChatReplyProblem;
    const auto ok = [](const JSON& body) { return HTTPResult<JSON>::success(body, 200); };
    const auto tokenProblem = [](const HTTPResult<JSON>& reply) -> std::optional<Problem> {
        const auto read = readAccessTokenReply(reply);
        if (const auto* problem = std::get_if<Problem>(&read))
            return *problem;
        return std::nullopt;
    };
    EXPECT_EQ(tokenProblem(HTTPResult<JSON>::failure({ HTTPError::Kind::Transport, "" })), Problem::transport);
    EXPECT_EQ(tokenProblem(HTTPResult<JSON>::failure({ HTTPError::Kind::TimedOut, "" })), Problem::transport);
    EXPECT_EQ(tokenProblem(HTTPResult<JSON>::failure({ HTTPError::Kind::NotJSON, "" })), Problem::service);
    EXPECT_EQ(tokenProblem(ok(JSON::array({ 1 }))), Problem::service);
    EXPECT_EQ(tokenProblem(ok(JSON("text"))), Problem::service);
    JSON refused = weChatToken();
    refused.set("errcode", 0);
    EXPECT_EQ(tokenProblem(ok(refused)), Problem::service);
    JSON numeric = weChatToken();
    numeric.set("openid", 42);
    EXPECT_EQ(tokenProblem(ok(numeric)), Problem::service);
    EXPECT_EQ(tokenProblem(ok(weChatToken())), std::nullopt);

    JSON noUnion = weChatProfile();
    noUnion.set("unionid", JSON::null());
    EXPECT_TRUE(std::holds_alternative<Problem>(readUserInfoReply(ok(noUnion))));
    const auto profile = readUserInfoReply(ok(weChatProfile()));
    ASSERT_TRUE(std::holds_alternative<WeChatProfile>(profile));
    EXPECT_EQ(std::get<WeChatProfile>(profile).unionId, "uWX9");
    EXPECT_EQ(newAuthorisationState().size(), 32u);
    EXPECT_NE(newAuthorisationState(), newAuthorisationState());
}

// Tests a returning QQ user: the QQ service is asked for both permissions in its browser flow, the
// partner login carries "qq", the open id and an empty union id, and its token signs the user in:
// the login screen pops and its caller hears true.
TEST_F(PartnerSignInTests, ReturningQQUserSignsIn)
{
    server.route(partnerLoginPath, StubReply::json(partnerReply(1, "tk-qq")));
    auto login = openLogin();
    tap(login->qqButton);
    ASSERT_TRUE(waitForPartnerLogin());
    pump();
    EXPECT_EQ(sdkCalls("qq.authorize"), (std::vector<std::string> { "qq.authorize get_user_info,get_simple_userinfo inBrowser" }));
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginType"), "qq");
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginThirdId"), sdks->qq->openId);
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginUnionid"), "");
    EXPECT_EQ(lastFormValue(partnerLoginPath, "token"), "");
    EXPECT_EQ(KSMMApp::shared().token.value(), "tk-qq");
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
    const auto events = analyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "KS630_Account_Three_Loginn_Success"), events.end());
}

// Tests a new QQ user: a partner login answered with status 0 (number or text) opens the sign-up
// screen with the QQ identity; any other status signs in, an empty token answering false.
TEST_F(PartnerSignInTests, PartnerStatusZeroOpensTheSignUp)
{
    for (const JSON& status : { JSON(0), JSON("0") }) {
        SCOPED_TRACE(status.dump());
        server.clearRequests();
        server.route(partnerLoginPath, StubReply::json(partnerReply(status)));
        auto login = openLogin();
        tap(login->qqButton);
        ASSERT_TRUE(waitForPartnerLogin());
        pump();
        auto signUp = signUpScreen();
        ASSERT_TRUE(signUp);
        EXPECT_EQ(signUp->viewModel->type, "qq");
        EXPECT_EQ(signUp->viewModel->loginThirdId.value(), sdks->qq->openId);
        EXPECT_EQ(signUp->viewModel->accessToken.value(), sdks->qq->accessToken);
        EXPECT_EQ(signUp->viewModel->nick.value(), "小明");
        EXPECT_EQ(signUp->viewModel->image.value(), "http://127.0.0.1/qq.png");
        EXPECT_FALSE(visibleLoadingText());
        EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    }

    answers.clear();
    server.clearRequests();
    server.route(partnerLoginPath, StubReply::json(partnerReply("2", "")));
    auto login = openLogin();
    tap(login->qqButton);
    ASSERT_TRUE(waitForPartnerLogin());
    pump();
    EXPECT_EQ(answers, (std::vector<bool> { false }));
}

// Tests the QQ outcomes that stop the flow, each with the HUD hidden: a cancel (silent), a failed
// login, no network, and user information without a nickname (no partner login is sent).
TEST_F(PartnerSignInTests, QQFailuresStopWithTheirMessages)
{
    struct Case {
        QQLoginOutcome outcome;
        bool withNickname;
        std::optional<std::string> toast;
    };
    for (const auto& check : { Case { QQLoginOutcome::cancelled, true, std::nullopt }, Case { QQLoginOutcome::failed, true, "登录失败..." },
             Case { QQLoginOutcome::noNetwork, true, "网络出现问题" }, Case { QQLoginOutcome::loggedIn, false, "获取异常" } }) {
        SCOPED_TRACE(static_cast<int>(check.outcome));
        sdks->qq->outcome = check.outcome;
        sdks->qq->userInfo.jsonResponse = check.withNickname
            ? JSON::object({ { "nickname", "小明" }, { "figureurl_qq_2", "http://127.0.0.1/qq.png" } })
            : JSON::object({ { "figureurl_qq_2", "http://127.0.0.1/qq.png" } });
        auto login = openLogin();
        tap(login->qqButton);
        settleReplies();
        EXPECT_FALSE(visibleLoadingText());
        EXPECT_EQ(visibleToastText(), check.toast);
        advance(1.5);
    }
    EXPECT_TRUE(server.requestsTo(partnerLoginPath).empty());
}

// Tests a new WeChat user end to end: the authorisation request (scope "snsapi_userinfo", a fresh
// random state), the code exchanged with the app id and secret, the user information asked with
// the token and open id, and the partner login with "wx", the open id and the union id; its status
// 0 opens the sign-up with the WeChat identity.
TEST_F(PartnerSignInTests, NewWeChatUserGoesOnToSignUp)
{
    server.route(partnerLoginPath, StubReply::json(partnerReply(0)));
    auto login = openLogin();
    tap(login->wxButton);
    const std::string state = lastWeChatState();
    EXPECT_EQ(state.size(), 32u);
    EXPECT_EQ(sdkCalls("wechat.sendAuthReq snsapi_userinfo ").size(), 1u);
    ASSERT_TRUE(sdks->wechat->answerLogin(WeChatSuccess, "CODE+1&x"));
    ASSERT_TRUE(waitForPartnerLogin());
    pump();

    const auto exchange = server.requestsTo(accessTokenPath).at(0);
    EXPECT_EQ(exchange.method, "GET");
    EXPECT_EQ(exchange.queryValue("appid"), Settings::shared().wechatAppId());
    EXPECT_EQ(exchange.queryValue("secret"), appSecret);
    EXPECT_EQ(exchange.queryValue("code"), "CODE+1&x");
    EXPECT_EQ(exchange.queryValue("grant_type"), "authorization_code");
    EXPECT_FALSE(exchange.queryValue("signature"));
    EXPECT_NE(exchange.rawQuery.find("code=CODE%2B1%26x"), std::string::npos);
    const auto info = server.requestsTo(partnerUserInfoPath).at(0);
    EXPECT_EQ(info.queryValue("access_token"), "WXTOKEN");
    EXPECT_EQ(info.queryValue("openid"), "oWX123");
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginType"), "wx");
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginThirdId"), "oWX123");
    EXPECT_EQ(lastFormValue(partnerLoginPath, "loginUnionid"), "uWX9");

    auto signUp = signUpScreen();
    ASSERT_TRUE(signUp);
    EXPECT_EQ(signUp->viewModel->type, "wx");
    EXPECT_EQ(signUp->viewModel->accessToken.value(), "WXTOKEN");
    EXPECT_EQ(signUp->viewModel->nick.value(), "微信小明");
    EXPECT_EQ(signUp->viewModel->image.value(), "http://127.0.0.1/wx.png");
}

// Tests the WeChat answers and replies that stop the flow: the user's cancel (silent), a refusal,
// an answer that does not echo the request's state (forged or stale: the code is not used), and the
// open platform's failures in either request.
TEST_F(PartnerSignInTests, WeChatFailuresStopWithTheirMessages)
{
    struct Case {
        const char* name;
        int errCode;
        bool echoState;
        const char* failingPath;
        StubReply failure;
        std::optional<std::string> toast;
    };
    const StubReply none = StubReply::json(JSON::object());
    const std::vector<Case> cases {
        { "cancelled", WeChatErrorUserCancel, true, nullptr, none, std::nullopt },
        { "refused", WeChatErrorAuthDeny, true, nullptr, none, "登录失败..." },
        { "foreign state", WeChatSuccess, false, nullptr, none, "登录失败..." },
        { "exchange dropped", WeChatSuccess, true, accessTokenPath, StubReply::dropped(), "登录失败" },
        { "exchange refused", WeChatSuccess, true, accessTokenPath, StubReply::json(JSON::object({ { "errcode", 40029 } })), "微信服务异常" },
        { "profile no object", WeChatSuccess, true, partnerUserInfoPath, StubReply::json(JSON::array({})), "微信服务异常" },
        { "profile dropped", WeChatSuccess, true, partnerUserInfoPath, StubReply::dropped(), "登录失败" },
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        server.clearRequests();
        server.route(accessTokenPath, StubReply::json(weChatToken()));
        server.route(partnerUserInfoPath, StubReply::json(weChatProfile()));
        if (check.failingPath)
            server.route(check.failingPath, check.failure);
        auto login = openLogin();
        tap(login->wxButton);
        auto answer = std::make_shared<SendAuthResp>();
        answer->errCode = check.errCode;
        answer->code = "CODE1";
        answer->state = check.echoState ? lastWeChatState() : "1234";
        ASSERT_TRUE(sdks->wechat->respond(answer));
        if (check.failingPath) {
            ASSERT_TRUE(waitForRequests(check.failingPath));
        }
        settleReplies();
        EXPECT_FALSE(visibleLoadingText());
        EXPECT_EQ(visibleToastText(), check.toast);
        EXPECT_TRUE(server.requestsTo(partnerLoginPath).empty());
        if (!check.echoState) {
            EXPECT_TRUE(server.requestsTo(accessTokenPath).empty());
        }
        advance(1.5);
    }
}

// Tests that the WeChat answer reaches the screen that asked: the registration screen, made after
// the login screen and gone again, does not take the login screen's answer, and the slot is empty
// once no screen that asked is left.
TEST_F(PartnerSignInTests, WeChatAnswerReachesTheScreenThatAsked)
{
    auto login = openLogin();
    tap(login->registButton);
    auto regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
    ASSERT_TRUE(regist);
    tap(regist->wxbutton);
    std::weak_ptr<MMPhoneRegistViewController> weakRegist = regist;
    regist.reset();
    visibleNavigationController()->popViewControllerAnimated(false);
    settleReplies();
    ASSERT_TRUE(weakRegist.expired());
    EXPECT_FALSE(KSMMApp::shared().WXAuthCallBack);

    tap(login->wxButton);
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    ASSERT_TRUE(sdks->wechat->answerLogin(WeChatErrorUserCancel, ""));
    pump();
    EXPECT_FALSE(visibleLoadingText());

    std::weak_ptr<MMLoginViewController> weakLogin = login;
    login->popBack();
    login.reset();
    settleReplies();
    ASSERT_TRUE(weakLogin.expired());
    EXPECT_FALSE(KSMMApp::shared().WXAuthCallBack);
}

// Tests the partner login's failures: the login screen toasts the message; the registration screen
// offers customer service for -200020 and toasts anything else; and a sign-in from the registration
// screen answers the login screen's caller and returns to the root.
TEST_F(PartnerSignInTests, PartnerLoginFromEachScreen)
{
    server.route(partnerLoginPath, StubReply::json(refusal(-200020, "账号异常，请联系客服")));
    auto login = openLogin();
    tap(login->qqButton);
    ASSERT_TRUE(waitForPartnerLogin());
    EXPECT_EQ(visibleToastText(), "账号异常，请联系客服");
    advance(1.5);

    tap(login->registButton);
    auto regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
    ASSERT_TRUE(regist);
    std::string offered;
    then([&] {
        driver->layout();
        offered = frontWindow()->alert->messageLabel.lock()->text();
        tapCancel()();
    });
    tap(regist->qqbutton);
    ASSERT_TRUE(waitForPartnerLogin(2));
    ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
    EXPECT_EQ(offered, "账号异常，请联系客服");

    server.route(partnerLoginPath, StubReply::json(partnerReply(1, "tk-wx")));
    tap(regist->wxbutton);
    ASSERT_TRUE(sdks->wechat->answerLogin(WeChatSuccess, "CODE2"));
    ASSERT_TRUE(waitForPartnerLogin(3));
    pump();
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
}

} // namespace
