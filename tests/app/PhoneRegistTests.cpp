#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewModel.h"
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Settings.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* registPath = "/api/User/userReg";

class PhoneRegistTests : public AccountTestCase {
protected:
    // The login screen over "来源", and the registration pushed from it by its register button.
    std::shared_ptr<MMPhoneRegistViewController> openRegist()
    {
        login = openLogin();
        tap(login->registButton);
        auto regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
        EXPECT_TRUE(regist);
        EXPECT_TRUE(waitForRequests(registNeedCodePath));
        return regist;
    }

    void fillIn(MMPhoneRegistViewController& regist, const std::string& number, const std::string& password,
        const std::string& smsCode)
    {
        type(regist.phoneTextField, number);
        type(regist.passwordTextField, password);
        type(regist.smsVerTextField, smsCode);
    }

    bool registEnabled(const MMPhoneRegistViewController& regist) const
    {
        auto button = regist.registButton.lock();
        return button->isEnabled() && button->backgroundColor() == kThemeBlueColor();
    }

    int chatsOpened() const
    {
        int count = 0;
        for (const auto& call : sdks->log->calls())
            count += call.starts_with("chat.open") ? 1 : 0;
        return count;
    }

    std::shared_ptr<MMLoginViewController> login;
};

// Tests the register button's rule: an 11-character number (any first digit), a password of 6 to
// 20 characters, a 6-character SMS code and, only while the server asks for one, a 4-character
// image code.
TEST_F(PhoneRegistTests, RegisterButtonNeedsCompleteInput)
{
    struct Case {
        const char* number;
        const char* password;
        const char* imageCode;
        const char* smsCode;
        bool needsImageCode;
        bool enabled;
    };
    const std::vector<Case> cases {
        { "13800138000", "secret", "", "123456", false, true },
        { "23800138000", "secret", "", "123456", false, true },
        { "1380013800", "secret", "", "123456", false, false },
        { "13800138000", "abcde", "", "123456", false, false },
        { "13800138000", "abcdefghijklmnopqrst", "", "123456", false, true },
        { "13800138000", "abcdefghijklmnopqrstu", "", "123456", false, false },
        { "13800138000", "密码密码密码", "", "123456", false, true },
        { "13800138000", "secret", "", "12345", false, false },
        { "13800138000", "secret", "12", "123456", false, true },
        { "13800138000", "secret", "123", "123456", true, false },
        { "13800138000", "secret", "12345", "123456", true, false },
        { "13800138000", "secret", "1234", "123456", true, true },
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.number) + "/" + check.password + "/" + check.imageCode + "/" + check.smsCode);
        EXPECT_EQ(MMPhoneRegistViewModel::validateRegistInput(check.number, check.password, check.imageCode,
                      check.smsCode, check.needsImageCode),
            check.enabled);
    }

    auto regist = openRegist();
    EXPECT_FALSE(registEnabled(*regist));
    EXPECT_EQ(regist->registButton.lock()->backgroundColor(), UIColor::fromRGB255(187, 187, 187));
    fillIn(*regist, "13800138000", "secret1", "123456");
    EXPECT_TRUE(registEnabled(*regist));
}

// Tests the SMS request: the number must have 11 characters beginning with "1"; the image code is
// sent empty while the row is hidden; a success toasts the server's message and counts down 60
// seconds on the send button.
TEST_F(PhoneRegistTests, SmsCodeRequestCountsDown)
{
    server.route(smsCodePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::missing())));
    auto regist = openRegist();
    auto send = regist->sendVerButton.lock();

    type(regist->phoneTextField, "23800138000");
    tap(send);
    EXPECT_EQ(visibleToastText(), "请输入正确的手机号");
    advance(1.5);
    EXPECT_TRUE(server.requestsTo(smsCodePath).empty());

    regist->viewModel->userName.setValue("13800138000");
    server.route(smsCodePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "验证码已发送" } })));
    tap(send);
    ASSERT_TRUE(waitForRequests(smsCodePath));
    EXPECT_EQ(lastFormValue(smsCodePath, "phone"), "13800138000");
    EXPECT_EQ(lastFormValue(smsCodePath, "codeType"), "53");
    EXPECT_EQ(lastFormValue(smsCodePath, "imageCode"), "");
    EXPECT_EQ(lastFormValue(smsCodePath, "token"), "");
    EXPECT_EQ(visibleToastText(), "验证码已发送");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(send->titleForState(UIControlState::Normal), "59s后重试");
    EXPECT_FALSE(send->isEnabled());
    advance(59);
    EXPECT_EQ(send->titleForState(UIControlState::Normal), "获取验证码");
    EXPECT_TRUE(send->isEnabled());
}

// Tests -200025 on the SMS request: the image-code row appears with a fresh picture, the message
// shows, nothing counts down, and the next request must carry a 4-character image code.
TEST_F(PhoneRegistTests, ImageCodeRequiredShowsTheCodeRow)
{
    server.route(smsCodePath, StubReply::json(refusal(-200025, "请输入图形验证码")));
    auto regist = openRegist();
    EXPECT_TRUE(regist->verBackView.lock()->isHidden());
    type(regist->phoneTextField, "13800138000");
    server.route(registNeedCodePath, StubReply::json(needCode(true, codeImageText())));
    tap(regist->sendVerButton);
    ASSERT_TRUE(waitForRequests(registNeedCodePath, 2));

    EXPECT_FALSE(regist->verBackView.lock()->isHidden());
    EXPECT_EQ(regist->verBackHeight.lock()->constant(), 55);
    EXPECT_TRUE(regist->imageVerButton.lock()->imageForState(UIControlState::Normal));
    EXPECT_EQ(visibleToastText(), "请输入图形验证码");
    EXPECT_EQ(regist->sendVerButton.lock()->titleForState(UIControlState::Normal), "获取验证码");
    advance(1.5);

    type(regist->imageVerTextField, "123");
    tap(regist->sendVerButton);
    EXPECT_EQ(visibleToastText(), "请输入有效的图形验证码");
    EXPECT_EQ(server.requestsTo(smsCodePath).size(), 1u);
    advance(1.5);
    type(regist->imageVerTextField, "4");
    server.route(smsCodePath, StubReply::json(ok()));
    tap(regist->sendVerButton);
    ASSERT_TRUE(waitForRequests(smsCodePath, 2));
    EXPECT_EQ(lastFormValue(smsCodePath, "imageCode"), "1234");
    advance(1.5);

    server.route(imageCodePath, StubReply::json(ok(JSON::object({ { "codeImage", codeImageText() } }))));
    tap(regist->imageVerButton);
    ASSERT_TRUE(waitForRequests(imageCodePath));
    EXPECT_EQ(lastFormValue(imageCodePath, "type"), "1");
}

// Tests the refusals of the SMS and the registration requests: which statuses offer customer
// service, which offer the login screen (whose "登录账号" returns to it), and which only toast.
TEST_F(PhoneRegistTests, RefusalsFollowTheirStatus)
{
    enum class Shown { contact, login, toast };
    struct Case {
        const char* path;
        int status;
        Shown shown;
    };
    const std::vector<Case> cases {
        { smsCodePath, -200015, Shown::contact },
        { smsCodePath, -200006, Shown::contact },
        { smsCodePath, -200010, Shown::login },
        { smsCodePath, 3001, Shown::toast },
        { registPath, -200015, Shown::contact },
        { registPath, -200010, Shown::login },
        { registPath, -200006, Shown::toast },
        { registPath, -200025, Shown::toast },
    };
    int expectedChats = 0;
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.path) + " " + std::to_string(check.status));
        server.route(check.path, StubReply::json(refusal(check.status, "被拒绝了")));
        auto regist = openRegist();
        fillIn(*regist, "13800138000", "secret1", "123456");
        std::string doneTitle;
        if (check.shown != Shown::toast) {
            then([&] {
                driver->layout();
                EXPECT_EQ(frontWindow()->alert->messageLabel.lock()->text(), "被拒绝了");
                doneTitle = doneButtonOfFront()->titleForState(UIControlState::Normal).value_or("");
                tapDone()();
            });
        }
        const bool sms = std::string(check.path) == smsCodePath;
        tap(sms ? regist->sendVerButton : regist->registButton);
        ASSERT_TRUE(waitForRequests(check.path));
        ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
        settleReplies();
        switch (check.shown) {
        case Shown::contact:
            EXPECT_EQ(doneTitle, "联系客服");
            EXPECT_EQ(chatsOpened(), ++expectedChats);
            break;
        case Shown::login:
            EXPECT_EQ(doneTitle, "登录账号");
            EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录" }));
            break;
        case Shown::toast:
            EXPECT_EQ(visibleToastText(), "被拒绝了");
            break;
        }
        advance(1.5);
        server.clearRequests();
    }
}

// Tests a registration: the number, the SMS code and the password encrypted with the server's key
// go (the image code does not); nobody is signed in; the result window counts down three seconds
// and the screen returns to the login screen. The registration event counts attempts: it is
// logged as each request leaves, before any answer, the refused one included.
TEST_F(PhoneRegistTests, RegistrationShowsTheResultAndReturnsToLogin)
{
    server.route(registPath, StubReply::json(refusal(3001, "验证码错误")).after(5));
    auto regist = openRegist();
    fillIn(*regist, "13800138000", "secret1", "654321");
    tap(regist->registButton);
    ASSERT_TRUE(waitForRequests(registPath));
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string> { "KS630_Account_Regist_Success" }));
    advance(5);
    settleReplies();
    EXPECT_EQ(visibleToastText(), "验证码错误");
    advance(1.5);

    server.route(registPath, StubReply::json(ok(JSON::object({ { "token", "not-for-signing-in" } }))));
    tap(regist->registButton);
    ASSERT_TRUE(waitForRequests(registPath, 2));
    EXPECT_EQ(lastFormValue(registPath, "phone"), "13800138000");
    EXPECT_EQ(lastFormValue(registPath, "phoneCode"), "654321");
    EXPECT_EQ(lastFormValue(registPath, "imageCode"), "<none>");
    EXPECT_EQ(serverKey().decrypt(lastFormValue(registPath, "password")), "secret1");
    EXPECT_FALSE(KSMMApp::shared().isLogin.value());

    auto window = driver->find<MMPhoneRegistAlertWindow>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->timeLabel->text(), "3s后返回");
    advance(2);
    EXPECT_EQ(window->timeLabel->text(), "1s后返回");
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录", "注册" }));
    advance(1);
    pump();
    EXPECT_TRUE(window->isHidden());
    EXPECT_FALSE(regist->viewModel->success);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录" }));
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string> { "KS630_Account_Regist_Success", "KS630_Account_Regist_Success" }));
}

// Tests the checks of the register tap itself: a number that does not begin with "1" and a key
// that cannot encrypt stop it before anything is sent.
TEST_F(PhoneRegistTests, RegisterTapChecksNumberAndEncryption)
{
    auto regist = openRegist();
    fillIn(*regist, "23800138000", "secret1", "123456");
    tap(regist->registButton);
    EXPECT_EQ(visibleToastText(), "请输入有效的手机号");
    advance(1.5);

    Settings settings = Settings::shared();
    settings.set(Settings::Key::rsaPublicKey, "not a key");
    Settings::setShared(settings);
    regist->viewModel->userName.setValue("13800138000");
    tap(regist->registButton);
    EXPECT_EQ(visibleToastText(), "密码加密异常");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(server.requestsTo(registPath).empty());
    EXPECT_TRUE(analyticsEvents().empty());
}

// Tests the way back: the "登录" bar button pops to the login screen, and leaves a registration
// screen that has no login screen below it where it is; the screen's model, and the password typed
// into it, go when the screen goes.
TEST_F(PhoneRegistTests, BackToLoginAndNothingKept)
{
    auto regist = openRegist();
    type(regist->passwordTextField, "secret1");
    std::weak_ptr<MMPhoneRegistViewModel> model = regist->viewModel;
    regist->rightButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录" }));
    regist.reset();
    settleReplies();
    EXPECT_TRUE(model.expired());

    auto alone = MMPhoneRegistViewController::create();
    showScreen(alone);
    alone->rightButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "注册" }));
}

// Tests the WeChat switch: off, the WeChat button hides and the QQ button moves to the middle.
TEST_F(PhoneRegistTests, WeChatSwitchHidesItsButton)
{
    KSMMApp::shared().isShowWechatLogin = false;
    auto regist = openRegist();
    EXPECT_TRUE(regist->wxbutton.lock()->isHidden());
    EXPECT_EQ(regist->qqbuttonCenterX.lock()->constant(), 0);
    EXPECT_FALSE(regist->qqbutton.lock()->isHidden());
}

} // namespace
