#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/MMLossPhoneVerViewController.h"
#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Accound/MMUpdateViewController.h"
#include "app/Class/Accound/PasswordFlow.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* checkPath = "/api/User/findPswCheck";
constexpr const char* checkCodePath = "/api/User/findPswCheckCode";
constexpr const char* updatePath = "/api/User/findPswUpdatePsw";

JSON bindings(bool phone, bool weChat)
{
    return JSON::object({ { "isBindPhone", phone }, { "isBindWeChat", weChat }, { "phoneNum", "138****8000" },
        { "wechatNick", "小明的微信" } });
}

class PasswordFlowTests : public AccountTestCase {
protected:
    void SetUp() override
    {
        AccountTestCase::SetUp();
        server.route(imageCodePath, StubReply::json(ok(JSON::object({ { "codeImage", codeImageText() } }))));
    }

    // The first screen with `title` over a root screen `rootTitle`, its first image code in.
    std::shared_ptr<MMLossUserNameViewController> openFirstStep(const std::string& title, const std::string& rootTitle = "来源")
    {
        auto root = std::make_shared<UIViewController>();
        root->setTitle(rootTitle);
        showScreen(root);
        auto first = std::make_shared<MMLossUserNameViewController>();
        first->setTitle(title);
        push(first);
        EXPECT_TRUE(waitForRequests(imageCodePath));
        return first;
    }

    // Step 1 answered with `data`, for the user "xiaoming"; returns the second screen.
    std::shared_ptr<MMLossPhoneVerViewController> passFirstStep(MMLossUserNameViewController& first, const JSON& data)
    {
        server.route(checkPath, StubReply::json(ok(data)));
        type(first.userNameTextField, "xiaoming");
        type(first.verCodeTextField, "8341");
        tap(first.nextButton);
        EXPECT_TRUE(waitForRequests(checkPath));
        pump();
        return std::dynamic_pointer_cast<MMLossPhoneVerViewController>(topScreen());
    }

    bool tabsShown(const MMLossPhoneVerViewController& second) const
    {
        return !second.phoneMenuButton.lock()->isHidden() && !second.wxMenuButton.lock()->isHidden()
            && second.topShowConstraint.lock()->constant() > 0;
    }
};

// Tests the first screen's checks: a user name of at least 4 characters and an image code of 4.
TEST_F(PasswordFlowTests, FirstStepChecksItsInput)
{
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases {
        { "abc", "8341", "请输入有效的用户名" },
        { "小明同学", "8341", std::nullopt },
        { "abcd", "834", "请输入正确的验证码" },
        { "abcd", "83411", "请输入正确的验证码" },
        { "abcd", "8341", std::nullopt },
    };
    for (const auto& [name, code, problem] : cases) {
        SCOPED_TRACE(name + "/" + code);
        EXPECT_EQ(MMLossUserNameViewController::inputProblem(name, code), problem);
    }
    EXPECT_EQ(passwordCodeType(std::string("修改登录密码")), 51);
    EXPECT_EQ(passwordCodeType(std::string("找回登录密码")), 50);
    EXPECT_EQ(passwordCodeType(std::nullopt), 50);
}

// Tests the first screen: an image code of type 3 at once and after every answer, a typed space
// kept out of the name while a pasted one gets in, the signed-in user's name fixed in the field,
// and an account without a phone or WeChat offered the binding page instead of the next screen.
TEST_F(PasswordFlowTests, FirstStepAsksTheServerAboutTheAccount)
{
    auto first = openFirstStep(kRecoverPasswordTitle);
    EXPECT_EQ(lastFormValue(imageCodePath, "type"), "3");
    EXPECT_TRUE(first->verCodeButton.lock()->imageForState(UIControlState::Normal));
    auto name = first->userNameTextField.lock();
    type(name, "xiao ming");
    EXPECT_EQ(name->text(), "xiaoming");
    ASSERT_TRUE(driver->pasteText(*name, " li"));
    EXPECT_EQ(name->text(), "xiaoming li");

    server.route(checkPath, StubReply::json(refusal(3001, "验证码错误")));
    type(first->verCodeTextField, "8341");
    tap(first->nextButton);
    ASSERT_TRUE(waitForRequests(checkPath));
    EXPECT_EQ(lastFormValue(checkPath, "userId"), "xiaoming li");
    EXPECT_EQ(lastFormValue(checkPath, "imageCode"), "8341");
    EXPECT_EQ(visibleToastText(), "验证码错误");
    EXPECT_EQ(server.requestsTo(imageCodePath).size(), 2u);
    advance(1.5);

    server.route(checkPath, StubReply::json(ok(bindings(false, false))));
    std::string prompt;
    then([&] {
        driver->layout();
        prompt = frontWindow()->alert->messageLabel.lock()->text();
        tapDone()();
    });
    tap(first->nextButton);
    ASSERT_TRUE(waitForRequests(checkPath, 2));
    ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
    EXPECT_EQ(prompt, "还未绑定手机和微信");
    EXPECT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(topScreen(), first);
    EXPECT_EQ(server.requestsTo(imageCodePath).size(), 3u);

    KSMMApp::shared().token.setValue("tk-1");
    KSMMApp::shared().userName.setValue("signedin");
    auto change = openFirstStep(kChangePasswordTitle);
    EXPECT_EQ(change->userNameTextField.lock()->text(), "signedin");
    EXPECT_FALSE(change->userNameTextField.lock()->isEnabled());
}

// Tests the second screen's channels: with one bound the tabs hide and that channel is chosen;
// with both, SMS comes first and the WeChat tab switches the row, the icons and the placeholder
// and empties the code.
TEST_F(PasswordFlowTests, SecondStepShowsTheBoundChannels)
{
    struct Case {
        bool phone;
        bool weChat;
        bool tabs;
        int checkType;
        const char* destination;
    };
    for (const auto& check : { Case { true, false, false, 1, "138****8000" }, Case { false, true, false, 2, "小明的微信" },
             Case { true, true, true, 1, "138****8000" } }) {
        SCOPED_TRACE(std::to_string(check.phone) + std::to_string(check.weChat));
        auto second = passFirstStep(*openFirstStep(kRecoverPasswordTitle), bindings(check.phone, check.weChat));
        ASSERT_TRUE(second);
        EXPECT_EQ(second->title(), kRecoverPasswordTitle);
        EXPECT_EQ(tabsShown(*second), check.tabs);
        EXPECT_EQ(second->checkType, check.checkType);
        EXPECT_EQ(second->userNameTextField.lock()->text(), check.destination);
        EXPECT_EQ(second->verCodeTextField.lock()->placeholder(), check.checkType == 1 ? "短信验证码" : "微信验证码");
        if (!check.tabs)
            continue;
        EXPECT_FALSE(second->phoneMenuButton.lock()->isEnabled());
        type(second->verCodeTextField, "123");
        tap(second->wxMenuButton);
        EXPECT_EQ(second->checkType, 2);
        EXPECT_FALSE(second->wxMenuButton.lock()->isEnabled());
        EXPECT_TRUE(second->phoneMenuButton.lock()->isEnabled());
        EXPECT_EQ(second->verCodeTextField.lock()->text(), "");
        EXPECT_EQ(second->verCodeTextField.lock()->placeholder(), "微信验证码");
        EXPECT_EQ(second->userNameTextField.lock()->text(), "小明的微信");
        EXPECT_EQ(second->userImageView.lock()->image(), UIImage::named("user_wx"));
    }
}

// Tests the two code steps by SMS and by WeChat in both modes: the code request and the check carry
// the user name, type 51 for a change and 50 for a recovery, and the channel; a 6-character code
// opens the new password screen with the user name and the title.
TEST_F(PasswordFlowTests, CodeStepsByEitherChannelInBothModes)
{
    server.route(smsCodePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "验证码已发送" } })));
    server.route(weChatCodePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "验证码已发送" } })));
    server.route(checkCodePath, StubReply::json(ok()));
    for (const std::string title : { kRecoverPasswordTitle, kChangePasswordTitle }) {
        for (const bool weChat : { false, true }) {
            SCOPED_TRACE(title + (weChat ? " WeChat" : " SMS"));
            server.clearRequests();
            auto second = passFirstStep(*openFirstStep(title), bindings(true, true));
            ASSERT_TRUE(second);
            if (weChat)
                tap(second->wxMenuButton);
            const std::string codeType = title == kChangePasswordTitle ? "51" : "50";
            tap(second->sendVerButton);
            const char* path = weChat ? weChatCodePath : smsCodePath;
            ASSERT_TRUE(waitForRequests(path));
            if (weChat) {
                EXPECT_EQ(lastFormValue(path, "userId"), "xiaoming");
                EXPECT_EQ(lastFormValue(path, "type"), codeType);
            } else {
                EXPECT_EQ(lastFormValue(path, "phone"), "xiaoming");
                EXPECT_EQ(lastFormValue(path, "codeType"), codeType);
            }
            EXPECT_EQ(visibleToastText(), "验证码已发送");
            EXPECT_EQ(second->sendVerButton.lock()->titleForState(UIControlState::Normal), "59s后重试");
            advance(1.5);

            type(second->verCodeTextField, "12345");
            tap(second->nextButton);
            EXPECT_EQ(visibleToastText(), "请输入有效的验证码");
            advance(1.5);
            type(second->verCodeTextField, "6");
            tap(second->nextButton);
            ASSERT_TRUE(waitForRequests(checkCodePath));
            EXPECT_EQ(lastFormValue(checkCodePath, "userId"), "xiaoming");
            EXPECT_EQ(lastFormValue(checkCodePath, "checkCode"), "123456");
            EXPECT_EQ(lastFormValue(checkCodePath, "codeType"), codeType);
            EXPECT_EQ(lastFormValue(checkCodePath, "checkType"), weChat ? "2" : "1");
            pump();
            auto third = std::dynamic_pointer_cast<MMUpdateViewController>(topScreen());
            ASSERT_TRUE(third);
            EXPECT_EQ(third->userName, "xiaoming");
            EXPECT_EQ(third->title(), title);
            advance(60);
        }
    }
}

// Tests the code requests' refusals: -200015 offers customer service on both channels, -200006
// only by SMS (by WeChat it is a toast), and a refused request starts no countdown.
TEST_F(PasswordFlowTests, CodeRefusalsByChannel)
{
    struct Case {
        bool weChat;
        int status;
        bool contact;
    };
    for (const auto& check : { Case { false, -200015, true }, Case { false, -200006, true }, Case { true, -200015, true },
             Case { true, -200006, false }, Case { false, 3001, false } }) {
        SCOPED_TRACE(std::string(check.weChat ? "WeChat " : "SMS ") + std::to_string(check.status));
        const char* path = check.weChat ? weChatCodePath : smsCodePath;
        server.route(path, StubReply::json(refusal(check.status, "发送太频繁")));
        auto second = passFirstStep(*openFirstStep(kRecoverPasswordTitle), bindings(true, true));
        ASSERT_TRUE(second);
        if (check.weChat)
            tap(second->wxMenuButton);
        bool offered = false;
        if (check.contact)
            then([&] {
                offered = true;
                tapCancel()();
            });
        tap(second->sendVerButton);
        ASSERT_TRUE(waitForRequests(path));
        ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
        EXPECT_EQ(offered, check.contact);
        if (!check.contact) {
            EXPECT_EQ(visibleToastText(), "发送太频繁");
        }
        EXPECT_TRUE(second->sendVerButton.lock()->isEnabled());
        advance(1.5);
        server.clearRequests();
    }
}

// Tests the new password's checks and its two eyes, each of which shows only its own field and
// stands clear of its field's border.
TEST_F(PasswordFlowTests, NewPasswordChecksAndEyes)
{
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases {
        { "abcde", "abcde", "密码长度为6-20位，字母区分大小写" },
        { "", "", "密码长度为6-20位，字母区分大小写" },
        { "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu", "密码长度为6-20位，字母区分大小写" },
        { "abcdef", "abcdef", std::nullopt },
        { "abcdefghijklmnopqrst", "abcdefghijklmnopqrst", std::nullopt },
        { "Secret1", "secret1", "两次输入密码不一致" },
    };
    for (const auto& [password, repeated, problem] : cases) {
        SCOPED_TRACE(password + "/" + repeated);
        EXPECT_EQ(MMUpdateViewController::inputProblem(password, repeated), problem);
    }

    auto root = std::make_shared<UIViewController>();
    showScreen(root);
    auto third = std::make_shared<MMUpdateViewController>();
    push(third);
    auto password = third->passwordTextFiield.lock();
    auto repeated = third->verpasswordTextField.lock();
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_TRUE(repeated->isSecureTextEntry());
    EXPECT_EQ(password->rightView(), third->showPassword);
    // Each eye stands whole inside the bordered box around it, clear of the border.
    driver->layout();
    for (const auto& eye : { third->showPassword, third->showVerPw }) {
        auto box = eye->superview();
        while (box && box->layer().borderWidth() == 0)
            box = box->superview();
        ASSERT_TRUE(box);
        const CGRect shown = eye->convertRectToView(eye->bounds(), box.get());
        EXPECT_EQ(shown.size, (CGSize { 24, 15 }));
        EXPECT_GE(shown.minY(), 0);
        EXPECT_LE(shown.maxY(), box->bounds().height());
        EXPECT_LE(shown.maxX(), box->bounds().width() - 10);
    }
    tap(third->showPassword);
    EXPECT_FALSE(password->isSecureTextEntry());
    EXPECT_TRUE(third->showPassword->isSelected());
    EXPECT_TRUE(repeated->isSecureTextEntry());
    tap(third->showVerPw);
    EXPECT_FALSE(repeated->isSecureTextEntry());
    tap(third->showPassword);
    EXPECT_TRUE(password->isSecureTextEntry());
    EXPECT_FALSE(repeated->isSecureTextEntry());
}

// Tests a recovery's save: the encrypted password goes with the user name, the new token and user
// name sign the user in, the login screen's caller hears true before the stack returns to its
// root, and the event is logged.
TEST_F(PasswordFlowTests, RecoveredPasswordSignsInAndReturnsToTheRoot)
{
    server.route(checkCodePath, StubReply::json(ok()));
    server.route(updatePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "修改成功" },
        { "data", JSON::object({ { "token", "tk-new" } }) } })));
    auto login = openLogin();
    std::vector<std::string> titlesWhenAnswered;
    login->callBack = [&](bool isLogin) {
        answers.push_back(isLogin);
        titlesWhenAnswered = navigationTitles();
    };
    tap(login->lossPasswordButton);
    auto first = std::dynamic_pointer_cast<MMLossUserNameViewController>(topScreen());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->title(), kRecoverPasswordTitle);
    ASSERT_TRUE(waitForRequests(imageCodePath));
    auto second = passFirstStep(*first, bindings(true, false));
    type(second->verCodeTextField, "123456");
    tap(second->nextButton);
    ASSERT_TRUE(waitForRequests(checkCodePath));
    pump();
    auto third = std::dynamic_pointer_cast<MMUpdateViewController>(topScreen());
    ASSERT_TRUE(third);
    EXPECT_FALSE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());

    type(third->passwordTextFiield, "newpass1");
    type(third->verpasswordTextField, "newpass1");
    tap(third->doneButton);
    ASSERT_TRUE(waitForRequests(updatePath));
    pump();
    EXPECT_EQ(lastFormValue(updatePath, "userId"), "xiaoming");
    EXPECT_EQ(serverKey().decrypt(lastFormValue(updatePath, "password")), "newpass1");
    EXPECT_EQ(KSMMApp::shared().token.value(), "tk-new");
    EXPECT_EQ(KSMMApp::shared().userName.value(), "xiaoming");
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(titlesWhenAnswered.size(), 5u);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
    EXPECT_TRUE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());
    const auto events = analyticsEvents();
    EXPECT_EQ(events.back(), "KS630_Account_Loss_Update_Password");
}

// Tests a change's save: back to the settings screen when one is below, else the screen stays,
// signed in with the new token; a refused save shows its message and leaves the session as it was.
TEST_F(PasswordFlowTests, ChangedPasswordReturnsToTheSettings)
{
    KSMMApp::shared().token.setValue("tk-old");
    KSMMApp::shared().userName.setValue("xiaoming");
    auto openThird = [&](bool settingsBelow) {
        auto root = std::make_shared<UIViewController>();
        root->setTitle(std::string("我的"));
        showScreen(root);
        if (settingsBelow)
            push(std::make_shared<MMSettingViewController>());
        auto third = std::make_shared<MMUpdateViewController>();
        third->userName = "xiaoming";
        third->setTitle(std::string(kChangePasswordTitle));
        push(third);
        type(third->passwordTextFiield, "newpass1");
        type(third->verpasswordTextField, "newpass1");
        return third;
    };

    server.route(updatePath, StubReply::json(refusal(3001, "验证已过期")));
    auto third = openThird(true);
    tap(third->doneButton);
    ASSERT_TRUE(waitForRequests(updatePath));
    EXPECT_EQ(visibleToastText(), "验证已过期");
    EXPECT_FALSE(visibleLoadingText());
    advance(1.5);

    EXPECT_EQ(KSMMApp::shared().token.value(), "tk-old");
    EXPECT_EQ(topScreen(), third);

    server.route(updatePath, StubReply::json(ok(JSON::object({ { "token", "tk-new" } }))));
    tap(third->doneButton);
    ASSERT_TRUE(waitForRequests(updatePath, 2));
    pump();
    EXPECT_EQ(KSMMApp::shared().token.value(), "tk-new");
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的", "设置" }));

    third = openThird(false);
    tap(third->doneButton);
    ASSERT_TRUE(waitForRequests(updatePath, 3));
    pump();
    EXPECT_EQ(topScreen(), third);
    EXPECT_TRUE(KSMMApp::shared().isLogin.value());
}

// Tests a save answered without a token: the server has changed the password, so the flow ends as
// after any save (the event, the way back), with the empty token stored and the user signed out; a
// recovery tells the login screen's caller false before the stack returns to its root.
TEST_F(PasswordFlowTests, SaveWithoutATokenEndsTheFlowSignedOut)
{
    server.route(updatePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "修改成功" },
        { "data", JSON::object({ { "token", "" } }) } })));
    const auto save = [&](MMUpdateViewController& third, std::size_t count) {
        third.userName = "xiaoming";
        type(third.passwordTextFiield, "newpass1");
        type(third.verpasswordTextField, "newpass1");
        tap(third.doneButton);
        ASSERT_TRUE(waitForRequests(updatePath, count));
        pump();
        EXPECT_EQ(KSMMApp::shared().token.value(), "");
        EXPECT_FALSE(KSMMApp::shared().isLogin.value());
        EXPECT_EQ(analyticsEvents().back(), "KS630_Account_Loss_Update_Password");
    };

    auto login = openLogin();
    std::vector<std::string> titlesWhenAnswered;
    login->callBack = [&](bool isLogin) {
        answers.push_back(isLogin);
        titlesWhenAnswered = navigationTitles();
    };
    auto recovery = std::make_shared<MMUpdateViewController>();
    recovery->setTitle(std::string(kRecoverPasswordTitle));
    push(recovery);
    save(*recovery, 1);
    EXPECT_EQ(answers, (std::vector<bool> { false }));
    EXPECT_EQ(titlesWhenAnswered.size(), 3u);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
    advance(1.5);

    KSMMApp::shared().token.setValue("tk-old");
    auto root = std::make_shared<UIViewController>();
    root->setTitle(std::string("我的"));
    showScreen(root);
    push(std::make_shared<MMSettingViewController>());
    auto change = std::make_shared<MMUpdateViewController>();
    change->setTitle(std::string(kChangePasswordTitle));
    push(change);
    save(*change, 2);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的", "设置" }));
}

} // namespace
