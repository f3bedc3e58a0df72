#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* thirdPartyRegistPath = "/api/User/userReg";

class ThreeRegistTests : public AccountTestCase {
protected:
    // The login screen over "来源" and the sign-up pushed over it, as a new WeChat user's sign-in
    // opens it.
    std::shared_ptr<MMThreeRegistViewController> openSignUp()
    {
        openLogin();
        auto signUp = std::make_shared<MMThreeRegistViewController>();
        auto& model = *signUp->viewModel;
        model.type = "wx";
        model.loginThirdId.setValue("oWX123");
        model.accessToken.setValue("WXTOKEN");
        model.nick.setValue("微信小明");
        model.image.setValue(server.url("/wx.png"));
        push(signUp);
        EXPECT_TRUE(waitForRequests(registNeedCodePath));
        return signUp;
    }
};

// Tests the register button's rule on this screen: no password; an 11-character number, a
// 6-character SMS code and the image code only while the server asks for one.
TEST_F(ThreeRegistTests, RegisterButtonNeedsCompleteInput)
{
    EXPECT_TRUE(MMThreeRegistViewModel::validateRegistInput("13800138000", "", "123456", false));
    EXPECT_TRUE(MMThreeRegistViewModel::validateRegistInput("23800138000", "", "123456", false));
    EXPECT_FALSE(MMThreeRegistViewModel::validateRegistInput("1380013800", "", "123456", false));
    EXPECT_FALSE(MMThreeRegistViewModel::validateRegistInput("13800138000", "", "123456", true));
    EXPECT_TRUE(MMThreeRegistViewModel::validateRegistInput("13800138000", "abcd", "123456", true));

    auto signUp = openSignUp();
    EXPECT_EQ(signUp->userName.lock()->text(), "微信小明");
    EXPECT_FALSE(signUp->registButton.lock()->isEnabled());
    type(signUp->phoneTextField, "23800138000");
    type(signUp->smsVerTextField, "123456");
    EXPECT_TRUE(signUp->registButton.lock()->isEnabled());
    tap(signUp->registButton);
    EXPECT_EQ(visibleToastText(), "请输入正确的手机号");
    EXPECT_TRUE(server.requestsTo(thirdPartyRegistPath).empty());
}

// Tests a sign-up: the number, the code and the partner identity go with an empty union id; the
// token signs the user in, the result window counts down, and then the login screen's caller hears
// true before the stack returns to its root.
TEST_F(ThreeRegistTests, SignUpSignsInAndFinishesTheLogin)
{
    server.route(thirdPartyRegistPath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "token", "tk-new" } }))));
    auto signUp = openSignUp();
    type(signUp->phoneTextField, "13800138000");
    type(signUp->smsVerTextField, "654321");
    tap(signUp->registButton);
    ASSERT_TRUE(waitForRequests(thirdPartyRegistPath));
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "phone"), "13800138000");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "phoneCode"), "654321");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "loginType"), "wx");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "loginThirdId"), "oWX123");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "loginUnionid"), "");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "accessToken"), "WXTOKEN");
    EXPECT_EQ(lastFormValue(thirdPartyRegistPath, "password"), "<none>");
    EXPECT_TRUE(KSMMApp::shared().isLogin.value());
    ASSERT_TRUE(driver->find<MMPhoneRegistAlertWindow>());
    EXPECT_TRUE(answers.empty());
    const auto events = analyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "KS630_Account_Three_Regist_Success"), events.end());

    advance(3);
    pump();
    EXPECT_EQ(answers, (std::vector<bool> { true }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源" }));
}

// Tests that a refused sign-up keeps the user signed out and the screen as it is, and that the
// "登录" bar button returns to the login screen.
TEST_F(ThreeRegistTests, RefusedSignUpAndBackToLogin)
{
    server.route(thirdPartyRegistPath, StubReply::json(refusal(-200006, "验证码错误")));
    auto signUp = openSignUp();
    type(signUp->phoneTextField, "13800138000");
    type(signUp->smsVerTextField, "654321");
    tap(signUp->registButton);
    ASSERT_TRUE(waitForRequests(thirdPartyRegistPath));
    EXPECT_EQ(visibleToastText(), "验证码错误");
    EXPECT_FALSE(KSMMApp::shared().isLogin.value());
    EXPECT_EQ(signUp->phoneTextField.lock()->text(), "13800138000");

    signUp->rightButton->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "来源", "登录" }));
}

} // namespace
