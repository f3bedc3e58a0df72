#include <gtest/gtest.h>

#include <libsoup/soup.h>

#include <memory>
#include <regex>
#include <string>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Me/Apply/Apply/MMAppleContentView.h"
#include "app/Class/Me/Apply/Apply/MMApplyViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

// The sign-in and registration refusals of the demo service and its second demo user ("newbie":
// real-name information incomplete, no phone, no WeChat, no payout account), driven through the
// app's screens.
class SignInBranchesAgainstServiceTests : public EndToEndTestCase {
protected:
    void tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        ASSERT_TRUE(button.lock());
        ASSERT_TRUE(driver->tap(*button.lock()));
        pump();
    }
    void type(const std::weak_ptr<UITextField>& field, const std::string& text)
    {
        driver->layout();
        ASSERT_TRUE(field.lock());
        ASSERT_TRUE(driver->typeText(*field.lock(), text));
    }
    // Waits for a toast and for it to go.
    std::string toastShown()
    {
        waitUntil([&] { return visibleToastText().has_value(); }, replyTimeout);
        const std::string text = visibleToastText().value_or("");
        waitUntil([&] { return !visibleToastText(); }, replyTimeout);
        return text;
    }
    // The code the service logged next on a line holding `prefix` (digits only).
    std::string loggedCode(const std::string& prefix, int digits)
    {
        const auto line = service->waitForLogLine(prefix, replyTimeout);
        std::smatch found;
        const std::regex pattern(prefix + " ([0-9]{" + std::to_string(digits) + "})");
        return line && std::regex_search(*line, found, pattern) ? std::string(found[1]) : std::string();
    }
    static bool shown(const std::weak_ptr<UIView>& view)
    {
        const auto row = view.lock();
        return row && !row->isHidden();
    }

    std::shared_ptr<MMLoginViewController> openLogin()
    {
        auto login = MMLoginViewController::create();
        visibleNavigationController()->pushViewController(login, false);
        pump();
        return login;
    }

    void startAsNewbie()
    {
        ASSERT_NO_FATAL_FAILURE(startService());
        const auto token = logIn("newbie", "demo123");
        ASSERT_TRUE(token && !token->empty());
        KSMMApp::shared().token.setValue(*token);
        KSMMApp::shared().userName.setValue("newbie");
    }

    // What the user does in the system browser on the binding page, over TLS to the service's own
    // port (the browser warns once about the demo's own certificate; the user goes on).
    static std::string submitInTheBrowser(const std::string& address, const std::string& body)
    {
        SoupSession* session = soup_session_new();
        SoupMessage* message = soup_message_new(body.empty() ? "GET" : "POST", address.c_str());
        std::string page;
        if (message) {
            g_signal_connect(message, "accept-certificate",
                G_CALLBACK(+[](SoupMessage*, GTlsCertificate*, GTlsCertificateFlags) -> gboolean { return TRUE; }), nullptr);
            if (!body.empty()) {
                GBytes* bytes = g_bytes_new(body.data(), body.size());
                soup_message_set_request_body_from_bytes(message, "application/x-www-form-urlencoded", bytes);
                g_bytes_unref(bytes);
            }
            if (GBytes* reply = soup_session_send_and_read(session, message, nullptr, nullptr)) {
                gsize size = 0;
                const auto* data = static_cast<const char*>(g_bytes_get_data(reply, &size));
                page.assign(data ? data : "", size);
                g_bytes_unref(reply);
            }
            g_object_unref(message);
        }
        g_object_unref(session);
        return page;
    }
};

// Tests the login's image code: three wrong passwords show the code row with the service's picture,
// and the name then signs in with the code the service drew and the right password.
TEST_F(SignInBranchesAgainstServiceTests, LoginAsksForTheImageCodeAfterThreeWrongPasswords)
{
    ASSERT_NO_FATAL_FAILURE(startService());
    ASSERT_TRUE(launch());
    auto login = openLogin();
    bool signedIn = false;
    login->callBack = [&](bool isLogin) { signedIn = isLogin; };
    EXPECT_FALSE(shown(login->verCodeBackView));
    type(login->userNameTextField, "demo");
    type(login->passwordTextField, "wrongpass");
    for (int attempt = 0; attempt < 3; ++attempt) {
        tap(login->loginButton);
        EXPECT_EQ(toastShown(), "用户名或密码错误") << attempt;
    }
    ASSERT_TRUE(waitUntil([&] { return shown(login->verCodeBackView); }, replyTimeout)) << "no code row";
    EXPECT_TRUE(login->verCodeButton.lock()->imageForState(UIControlState::Normal));
    const std::string code = loggedCode("图形验证码", 4);
    ASSERT_EQ(code.size(), 4u);

    ASSERT_TRUE(driver->deleteBackward(*login->passwordTextField.lock(), 9));
    type(login->passwordTextField, "demo123");
    type(login->verCodeTextField, code);
    tap(login->loginButton);
    ASSERT_TRUE(waitUntil([&] { return signedIn; }, replyTimeout));
    EXPECT_EQ(KSMMApp::shared().userName.value(), "demo");
}

// Tests the registration's refusals: an SMS request the service answers with -200025 (the device
// asked for codes before) shows the image-code row, and the code drawn then gets the SMS out; a
// number the marketplace refuses (-200015) offers customer service.
TEST_F(SignInBranchesAgainstServiceTests, RegistrationAsksForTheImageCodeAndOffersCustomerService)
{
    ASSERT_NO_FATAL_FAILURE(replaceSampleData("signin",
        JSON::object({ { "codeRequestsBeforeImageCode", 1 }, { "refusedNumbers", JSON::array({ "13900000015" }) } })));
    ASSERT_NO_FATAL_FAILURE(startService());
    ASSERT_TRUE(launch());
    auto login = openLogin();
    tap(login->registButton);
    auto regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
    ASSERT_TRUE(regist);
    EXPECT_FALSE(shown(regist->verBackView));

    // Another registration code from this device, asked for before this screen's.
    bool answered = false;
    postRequest(apiUserSendPhoneCode(), { { "phone", "13912340001" }, { "codeType", "53" }, { "imageCode", "" } },
        [&](const JSON&, const std::string&) { answered = true; }, [&](const Error&, const std::string&) { answered = true; }, "",
        KSMMApp::shared().guestSignature());
    ASSERT_TRUE(waitUntil([&] { return answered; }, replyTimeout));
    ASSERT_FALSE(loggedCode("验证码", 6).empty());

    type(regist->phoneTextField, "13912340002");
    tap(regist->sendVerButton);
    EXPECT_EQ(toastShown(), "获取验证码过于频繁，请输入图形验证码");
    ASSERT_TRUE(waitUntil([&] { return shown(regist->verBackView); }, replyTimeout)) << "no image-code row";
    const std::string imageCode = loggedCode("图形验证码", 4);
    ASSERT_EQ(imageCode.size(), 4u);
    type(regist->imageVerTextField, imageCode);
    tap(regist->sendVerButton);
    EXPECT_EQ(loggedCode("验证码", 6).size(), 6u) << "the SMS did not go out";
    toastShown();

    login->navigationController()->popToViewController(login, false);
    pump();
    tap(login->registButton);
    regist = std::dynamic_pointer_cast<MMPhoneRegistViewController>(topScreen());
    ASSERT_TRUE(regist);
    ASSERT_TRUE(waitUntil([&] { return shown(regist->verBackView); }, replyTimeout)) << "the device still needs the code";
    type(regist->phoneTextField, "13900000015");
    type(regist->imageVerTextField, loggedCode("图形验证码", 4));
    cancelWhenAsked();
    tap(regist->sendVerButton);
    ASSERT_TRUE(waitUntil([&] { return !confirmedMessage.empty(); }, replyTimeout));
    EXPECT_EQ(confirmedMessage, "该手机号暂时无法注册，请联系客服");
}

// Tests the second demo user's applications and withdrawal: both applications first ask for the
// account information; the withdrawal screen's -32 alert leads to the binding screen, which, with
// neither phone nor WeChat bound, offers the binding page; that page (in the system browser, over
// HTTPS) binds a number, and back in the app the binding screen sends its code there and binds the
// card.
TEST_F(SignInBranchesAgainstServiceTests, IncompleteUserBindsAPhoneInTheBrowserThenACard)
{
    ASSERT_NO_FATAL_FAILURE(startAsNewbie());
    showScreen(std::make_shared<UIViewController>());

    auto apply = std::make_shared<MMApplyViewController>();
    visibleNavigationController()->pushViewController(apply, false);
    ASSERT_TRUE(waitUntil([&] { return !visibleLoadingText(); }, replyTimeout));
    cancelWhenAsked();
    tap(apply->contentView->保证);
    ASSERT_TRUE(waitUntil([&] { return !confirmedMessage.empty(); }, replyTimeout));
    EXPECT_EQ(confirmedMessage, "为了将货款转至您的银行卡,请先完善您的:姓名、身份证号、银行卡号后再进行申请");
    confirmedMessage.clear();
    cancelWhenAsked();
    tap(apply->contentView->认证);
    ASSERT_TRUE(waitUntil([&] { return !confirmedMessage.empty(); }, replyTimeout));
    EXPECT_EQ(confirmedMessage, "请完善姓名、身份证后再进行认证");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();

    auto wallet = std::make_shared<MMMyMoneyViewController>();
    visibleNavigationController()->pushViewController(wallet, false);
    pump();
    confirmedMessage.clear();
    confirmWhenAsked();
    driver->layout();
    ASSERT_TRUE(driver->tap(*wallet->tableView->cellForRowAtIndexPath(IndexPath::forRow(1, 0))));
    auto accounts = waitForScreen<KSMMUserInfoViewController>();
    ASSERT_TRUE(accounts) << "去完善 did not open the binding screen";
    EXPECT_EQ(confirmedMessage, "您的账户信息不完整，请先完善姓名、身份证号和提现账户");
    ASSERT_TRUE(waitUntil([&] { return !accounts->bindInfo.isNull() && !visibleLoadingText(); }, replyTimeout));
    EXPECT_FALSE(visibleToastText()) << "a first binding: nothing to say";

    const auto fillCard = [&](KSMMUserInfoViewController& screen) {
        type(screen.userNameTextField, "李新");
        type(screen.userIdTextField, "110101199202021234");
        type(screen.cardNumberTextField, "6217000033334444");
        tap(screen.cardAddressButton);
        ASSERT_TRUE(waitUntil([&] { return screen.bankView && screen.bankView->tableView->numberOfRowsInSection(0) > 2; }, replyTimeout));
        driver->layout();
        ASSERT_TRUE(driver->tap(*screen.bankView->tableView->cellForRowAtIndexPath(IndexPath::forRow(2, 0))));
    };
    ASSERT_NO_FATAL_FAILURE(fillCard(*accounts));
    confirmedMessage.clear();
    confirmWhenAsked();
    tap(accounts->updateButton);
    ASSERT_TRUE(waitUntil([&] { return !confirmedMessage.empty(); }, replyTimeout));
    EXPECT_EQ(confirmedMessage, "还未绑定手机和微信");
    ASSERT_FALSE(UIApplication::shared().openedURLs().empty());
    const std::string bindingPage = UIApplication::shared().openedURLs().back();
    EXPECT_EQ(bindingPage, "https://" + service->baseURL().substr(std::string("http://").size()) + "/BindMobile.aspx");

    EXPECT_NE(submitInTheBrowser(bindingPage, "").find("<title>绑定手机</title>"), std::string::npos);
    const std::string done = submitInTheBrowser(bindingPage,
        PercentEncoding::queryString({ { "userId", "newbie" }, { "password", "demo123" }, { "mobile", "13700001111" } }));
    EXPECT_NE(done.find("已绑定到账号 newbie"), std::string::npos) << done;

    // Back in the app, the binding screen opened again knows the phone and sends its code there.
    visibleNavigationController()->popToViewController(wallet, false);
    pump();
    accounts = std::make_shared<KSMMUserInfoViewController>();
    visibleNavigationController()->pushViewController(accounts, false);
    ASSERT_TRUE(waitUntil([&] { return accounts->bindInfo["isBindMobile"].boolValue() && !visibleLoadingText(); }, replyTimeout));
    ASSERT_NO_FATAL_FAILURE(fillCard(*accounts));
    tap(accounts->updateButton);
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "the code window did not open";
    ASSERT_TRUE(enterLoggedCode(*window));
    ASSERT_TRUE(waitUntil([&] { return accounts->isUpdate.value(); }, replyTimeout));
}

} // namespace
