#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/foundation/Settings.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The account flows against the demo service: the app launched as the program starts, the login
// screen pushed on the home tab as a login gate pushes it, its answers recorded.
class AccountFlowsTests : public EndToEndTestCase {
protected:
    void SetUp() override
    {
        EndToEndTestCase::SetUp();
        startService();
        launch();
        driver->layout();
    }

    std::shared_ptr<MMLoginViewController> openLogin()
    {
        auto login = MMLoginViewController::create();
        login->callBack = [this](bool isLogin) { answers.push_back(isLogin); };
        visibleNavigationController()->pushViewController(login, false);
        pump();
        return login;
    }

    void type(const std::weak_ptr<UITextField>& field, const std::string& text)
    {
        driver->layout();
        ASSERT_TRUE(driver->typeText(*field.lock(), text));
    }

    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(driver->tap(*button.lock()));
        pump();
    }

    // Asks for an SMS code with the send button and reads it from the service's log, where the
    // text message would arrive.
    std::string requestSmsCode(const std::weak_ptr<UIButton>& sendButton)
    {
        tap(sendButton);
        const auto line = service->waitForLogLine("已发送到", replyTimeout);
        // The toast of the reply covers the screen for its second.
        waitUntil([&] { return visibleToastText().has_value(); }, replyTimeout);
        waitUntil([&] { return !visibleToastText(); }, replyTimeout);
        std::smatch found;
        if (!line || !std::regex_search(*line, found, std::regex("验证码 (\\d{6})")))
            return "";
        return found[1];
    }

    // Waits for the result window's three seconds to pass and its end to take effect.
    bool waitForResultWindowToEnd()
    {
        return waitUntil([&] {
            auto window = driver->find<MMPhoneRegistAlertWindow>();
            return !window;
        }, replyTimeout);
    }

    std::vector<bool> answers;
};

// Tests a new phone user: registered with an SMS code from the service, returned to the login
// screen without a login, then logged in with the new number and password.
TEST_F(AccountFlowsTests, RegisterThenLogInWithTheNewPassword)
{
    auto login = openLogin();
    tap(login->registButton);
    auto regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
    ASSERT_TRUE(regist);
    type(regist->phoneTextField, "13912345678");
    type(regist->passwordTextField, "newpass1");
    const std::string code = requestSmsCode(regist->sendVerButton);
    ASSERT_EQ(code.size(), 6u) << "no code in the service's message";
    type(regist->smsVerTextField, code);
    tap(regist->registButton);
    ASSERT_TRUE(waitUntil([&] { return driver->find<MMPhoneRegistAlertWindow>() != nullptr; }, replyTimeout));
    ASSERT_TRUE(waitForResultWindowToEnd());
    ASSERT_TRUE(waitUntil([&] { return topScreen() == login; }, replyTimeout));
    EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    EXPECT_TRUE(answers.empty());

    KSMMApp::shared().logout();
    type(login->userNameTextField, "13912345678");
    type(login->passwordTextField, "newpass1");
    tap(login->loginButton);
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }, replyTimeout));
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(KSMMApp::shared().userName.value(), "13912345678");
    EXPECT_EQ(KSMMApp::shared().token.value().size(), 32u);
}

// Tests a new WeChat user through the desktop WeChat stand-in: the approval returns through the
// app's URL entry, the service's WeChat host exchanges the code, the partner login finds no account,
// and the sign-up binds a phone and signs the user in, ending the login screen's flow; the same
// WeChat account then signs in directly.
TEST_F(AccountFlowsTests, NewWeChatUserSignsUpThenSignsInDirectly)
{
    auto prompt = std::make_shared<HeadlessDesktopPrompt>();
    prompt->approves = true;
    installDesktopSDKs({ prompt, applicationDelegateURLEntry(), false });
    WeChatSDK::shared().registerApp(Settings::shared().wechatAppId());

    auto login = openLogin();
    tap(login->wxButton);
    ASSERT_TRUE(waitUntil([&] { return std::dynamic_pointer_cast<MMThreeRegistViewController>(topScreen()) != nullptr; },
        replyTimeout));
    auto signUp = std::dynamic_pointer_cast<MMThreeRegistViewController>(topScreen());
    EXPECT_EQ(prompt->questions().size(), 1u);
    type(signUp->phoneTextField, "13987654321");
    const std::string code = requestSmsCode(signUp->sendVerButton);
    ASSERT_EQ(code.size(), 6u) << "no code in the service's message";
    type(signUp->smsVerTextField, code);
    tap(signUp->registButton);
    ASSERT_TRUE(waitUntil([&] { return KSMMApp::shared().isLogin.value(); }, replyTimeout));
    ASSERT_TRUE(waitForResultWindowToEnd());
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }, replyTimeout));
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(navigationStack().size(), 1u);

    KSMMApp::shared().logout();
    answers.clear();
    login = openLogin();
    tap(login->wxButton);
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }, replyTimeout));
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_TRUE(KSMMApp::shared().isLogin.value());
}

} // namespace
