#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/MMLoginViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/dispatch/WorkerPool.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDevice.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* needCodePath = AccountTestCase::loginNeedCodePath;
constexpr const char* loginPath = "/api/User/userLogin";

class LoginTests : public AccountTestCase {
protected:
    void logInWith(MMLoginViewController& login, const std::string& name, const std::string& password)
    {
        type(login.userNameTextField, name);
        type(login.passwordTextField, password);
        tap(login.loginButton);
    }

    bool codeRowShown(const MMLoginViewController& login) const
    {
        return !login.verCodeBackView.lock()->isHidden()
            && login.verBackConstraint.lock()->constant() == MMLoginViewController::codeRowHeight;
    }
};

// Tests the checks before sending, in their order: an empty name, a password outside 6 to 20
// characters (counted as characters, not bytes), and a code of other than 4 characters only while
// the code row is shown; input that passes is sent.
TEST_F(LoginTests, InputChecksStopBadInputBeforeSending)
{
    struct Case {
        const char* name;
        const char* password;
        const char* code;
        bool needsCode;
        std::optional<std::string> problem;
    };
    const std::vector<Case> cases {
        { "", "secret1", "", false, "请输入有效的用户名" },
        { " ", "secret", "", false, std::nullopt },
        { "demo", "abcde", "", false, "密码长度为6-20位，字母区分大小写" },
        { "demo", "abcdefghijklmnopqrstu", "", false, "密码长度为6-20位，字母区分大小写" },
        { "demo", "abcdefghijklmnopqrst", "", false, std::nullopt },
        { "demo", "密码密码密码", "", false, std::nullopt },
        { "demo", "secret1", "", false, std::nullopt },
        { "demo", "secret1", "123", true, "请输入正确的图形验证码" },
        { "demo", "secret1", "12345", true, "请输入正确的图形验证码" },
        { "demo", "secret1", "1234", true, std::nullopt },
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.name) + "/" + check.password + "/" + check.code);
        EXPECT_EQ(MMLoginViewModel::inputProblem(check.name, check.password, check.code, check.needsCode),
            check.problem);
    }
}

// Tests a login as the user does it: the password travels only encrypted with the server's key,
// the image code goes along even while no code is asked for, and the success stores the token and
// the user id, pops the screen, answers true and logs the event.
TEST_F(LoginTests, SuccessfulLoginSendsTheEncryptedPasswordAndAnswersTrue)
{
    server.route(loginPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "token", "tk-1" } }))));
    auto login = openLogin();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录" }));
    EXPECT_FALSE(codeRowShown(*login));
    logInWith(*login, "demo", "demo123");
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }));

    const auto request = server.requestsTo(loginPath).at(0);
    EXPECT_EQ(request.formValue("userId"), "demo");
    EXPECT_EQ(request.formValue("imageCode"), "");
    EXPECT_EQ(request.formValue("token"), "");
    EXPECT_NE(request.formValue("password"), "demo123");
    EXPECT_EQ(serverKey().decrypt(*request.formValue("password")), "demo123");
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(KSMMApp::shared().token.value(), "tk-1");
    EXPECT_EQ(KSMMApp::shared().userName.value(), "demo");
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
    WorkerPool::shared().waitUntilIdle(5.0);
    const auto calls = sdks->log->calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "analytics.event KS630_Account_Loginn_Success"), calls.end());
}

// Tests that a success whose token is empty still leaves the screen, and answers false; and that
// the back button answers false without a login.
TEST_F(LoginTests, LeavingWithoutATokenAnswersFalse)
{
    server.route(loginPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "token", "" } }))));
    auto login = openLogin();
    logInWith(*login, "demo", "demo123");
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<bool> { false }));

    answers.clear();
    login = openLogin();
    login->popBack();
    pump();
    EXPECT_EQ(answers, (std::vector<bool> { false }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
}

// Tests the image code: a need-code reply shows the row with its picture, a code of the wrong
// length is refused while it shows, the code button fetches a new picture with type 2, and a
// picture text that is not strict base64 leaves the old picture.
TEST_F(LoginTests, ImageCodeRowFollowsTheServer)
{
    server.route(needCodePath, StubReply::json(needCode(true, codeImageText())));
    auto login = openLogin();
    auto codeButton = login->verCodeButton.lock();
    ASSERT_TRUE(codeRowShown(*login));
    const auto firstPicture = codeButton->imageForState(UIControlState::Normal);
    ASSERT_TRUE(firstPicture);

    type(login->userNameTextField, "demo");
    type(login->passwordTextField, "demo123");
    type(login->verCodeTextField, "123");
    tap(login->loginButton);
    EXPECT_EQ(visibleToastText(), "请输入正确的图形验证码");
    EXPECT_TRUE(server.requestsTo(loginPath).empty());
    advance(1.5);

    const std::string broken = codeImageText().insert(8, "\n");
    server.route(imageCodePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "codeImage", broken } }))));
    tap(login->verCodeButton);
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(imageCodePath).size() == 1; }));
    settleReplies();
    EXPECT_EQ(server.requestsTo(imageCodePath).at(0).formValue("type"), "2");
    EXPECT_EQ(codeButton->imageForState(UIControlState::Normal), firstPicture);

    server.route(imageCodePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "codeImage", codeImageText() } }))));
    tap(login->verCodeButton);
    ASSERT_TRUE(waitUntil([&] { return codeButton->imageForState(UIControlState::Normal) != firstPicture; }));
}

// Tests a failed login with an ordinary status: the message shows, the spent code is emptied and
// the need-code question is asked again, whose answer may hide the row.
TEST_F(LoginTests, FailedLoginAsksForTheCodeAgain)
{
    server.route(needCodePath, StubReply::json(needCode(true, codeImageText())));
    server.route(loginPath, StubReply::json(CanonicalReplies::failureEnvelope(2001, "用户名或密码错误")));
    auto login = openLogin();
    type(login->userNameTextField, "demo");
    type(login->passwordTextField, "wrong-one");
    type(login->verCodeTextField, "8341");
    server.route(needCodePath, StubReply::json(needCode(false)));
    tap(login->loginButton);
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(needCodePath).size() == 2; }));
    settleReplies();

    EXPECT_EQ(server.requestsTo(loginPath).at(0).formValue("imageCode"), "8341");
    EXPECT_EQ(visibleToastText(), "用户名或密码错误");
    EXPECT_EQ(login->verCodeTextField.lock()->text(), "");
    EXPECT_EQ(login->viewModel->verCode.value(), "");
    EXPECT_FALSE(codeRowShown(*login));
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(answers.empty());
}

// Tests the locked account (status -200020): a confirm window offers customer service, whose done
// button opens the chat, and the need-code question is not asked again.
TEST_F(LoginTests, LockedAccountOffersCustomerService)
{
    server.route(loginPath, StubReply::json(CanonicalReplies::failureEnvelope(-200020, "账号已被冻结，请联系客服")));
    auto login = openLogin();
    std::string shownMessage;
    then([&] {
        driver->layout();
        shownMessage = frontWindow()->alert->messageLabel.lock()->text();
        EXPECT_EQ(doneButtonOfFront()->titleForState(UIControlState::Normal), "联系客服");
        EXPECT_EQ(cancelButtonOfFront()->titleForState(UIControlState::Normal), "取消");
        tapDone()();
    });
    logInWith(*login, "frozen", "frozen123");
    ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
    settleReplies();

    EXPECT_EQ(shownMessage, "账号已被冻结，请联系客服");
    EXPECT_EQ(server.requestsTo(needCodePath).size(), 1u);
    const auto calls = sdks->log->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) { return call.starts_with("chat.open"); }));
}

// Tests that a missing RSA key stops the login with "密码加密异常" and sends nothing.
TEST_F(LoginTests, UnusableKeyStopsTheLogin)
{
    Settings settings = Settings::shared();
    settings.set(Settings::Key::rsaPublicKey, "not a key");
    Settings::setShared(settings);
    auto login = openLogin();
    logInWith(*login, "demo", "demo123");
    EXPECT_EQ(visibleToastText(), "密码加密异常");
    EXPECT_TRUE(server.requestsTo(loginPath).empty());
    EXPECT_FALSE(visibleLoadingText());
}

// Tests the WeChat switch: off, the WeChat button hides and the QQ button moves to the middle.
TEST_F(LoginTests, WeChatSwitchHidesItsButton)
{
    for (const bool shown : { true, false }) {
        SCOPED_TRACE(shown ? "switch on" : "switch off");
        KSMMApp::shared().isShowWechatLogin = shown;
        auto login = openLogin();
        EXPECT_EQ(login->wxButton.lock()->isHidden(), !shown);
        EXPECT_EQ(login->wxbuttonWidth.lock()->constant() == 0, !shown);
        EXPECT_EQ(login->qqbuttonCenterX.lock()->constant() == 0, !shown);
        EXPECT_FALSE(login->qqButton.lock()->isHidden());
    }
}

// Tests each appearance on systems before 11: the view starts below the navigation bar (64 points
// down), so the fields are not under the bar; from system 11 on the view is left where it was.
TEST_F(LoginTests, ViewBelowTheBarBeforeSystem11)
{
    const CGRect elsewhere { 0, 0, 10, 10 };
    for (const auto& [system, frame] : { std::pair { "10.3", CGRect { 0, 64, 375, 603 } }, std::pair { "11.0", elsewhere } }) {
        SCOPED_TRACE(system);
        UIDevice::current().setSystemVersion(system);
        auto login = openLogin();
        login->view()->setFrame(elsewhere);
        login->viewWillAppear(false);
        EXPECT_EQ(login->view()->frame(), frame);
    }
}

} // namespace
