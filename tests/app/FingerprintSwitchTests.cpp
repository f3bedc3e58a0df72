#include <memory>
#include <string>
#include <vector>

#include "app/Class/Accound/MMTouchIdViewController.h"
#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwitch.h"
#include "tests/app/AccountTestCase.h"
#include "tests/support/CanonicalReplies.h"

namespace {

constexpr const char* openPath = "/api/UserCenter/OpenFingerprintValidate";
constexpr const char* closePath = "/api/UserCenter/CloseFingerprintValidate";

JSON bindInfo(bool mobile, bool weChat)
{
    return JSON::object({ { "isBindMobile", mobile }, { "isBindWeChat", weChat }, { "mobile", "138****8000" },
        { "weChatNick", "小明" } });
}

class FingerprintSwitchTests : public AccountTestCase {
protected:
    void SetUp() override
    {
        AccountTestCase::SetUp();
        KSMMApp::shared().token.setValue("T0K");
        KSMMApp::shared().userName.setValue("xiaoming");
        server.route(smsCodePath, StubReply::json(ok()));
        server.route(weChatCodePath, StubReply::json(ok()));
    }

    void TearDown() override
    {
        for (const auto& shown : UIApplication::shared().windows())
            if (shown->windowLevel() >= UIWindowLevelAlert)
                shown->setHidden(true);
        AccountTestCase::TearDown();
    }

    // The page as the wallet opens it, over a root screen.
    std::shared_ptr<MMTouchIdViewController> openPage(bool isOpen, const JSON& info)
    {
        auto root = UIViewController::create();
        root->setTitle(std::string("我的钱包"));
        showScreen(root);
        page = std::make_shared<MMTouchIdViewController>();
        page->isOpen = isOpen;
        page->bindInfo = info;
        push(page);
        return page;
    }

    std::shared_ptr<UISwitch> switchControl() const { return page->switchControler.lock(); }

    // The user flips the switch.
    void flip()
    {
        driver->layout();
        ASSERT_TRUE(driver->tap(*switchControl()));
        pump();
    }

    std::shared_ptr<MMValidWindow> codeWindow() const
    {
        auto window = driver->find<MMValidWindow>();
        return window && !window->isClosed() ? window : nullptr;
    }

    void typeCode(MMValidWindow& window, const std::string& digits)
    {
        for (const char digit : digits) {
            driver->layout();
            const int tag = digit == '0' ? MMValidView::zeroKeyTag : MMValidView::firstDigitKeyTag + (digit - '1');
            auto key = std::dynamic_pointer_cast<UIButton>(window.valid->viewWithTag(tag));
            ASSERT_TRUE(key);
            ASSERT_TRUE(driver->tap(*key));
        }
        pump();
    }

    std::shared_ptr<MMTouchIdViewController> page;
};

// Tests the page as it opens: its title and the switch as the wallet says; and that switching on
// without the binding information or without any binding asks nothing of the server and leaves the
// switch off.
TEST_F(FingerprintSwitchTests, OpensWithTheWalletsSettingAndNeedsABinding)
{
    openPage(true, bindInfo(true, true));
    EXPECT_EQ(page->title(), "指纹支付");
    EXPECT_TRUE(switchControl()->isOn());

    openPage(false, JSON::null());
    EXPECT_FALSE(switchControl()->isOn());
    flip();
    EXPECT_EQ(visibleToastText(), "未获取到绑定的信息");
    EXPECT_FALSE(switchControl()->isOn());
    EXPECT_FALSE(codeWindow());
    advance(1.5);

    openPage(false, bindInfo(false, false));
    std::string prompt;
    then([&] {
        driver->layout();
        prompt = frontWindow()->alert->messageLabel.lock()->text();
        tapCancel()();
    });
    flip();
    ASSERT_TRUE(waitUntil([&] { return steps.empty(); }));
    EXPECT_EQ(prompt, "还未绑定手机和微信");
    EXPECT_FALSE(switchControl()->isOn());
    EXPECT_TRUE(server.requestsTo(smsCodePath).empty());
    EXPECT_TRUE(server.requestsTo(weChatCodePath).empty());
}

// Tests switching on through the code window for a user bound to WeChat only: the window starts on
// WeChat with code type 55; a wrong code keeps it open with the server's message and the switch
// off; a right one turns the switch on, closes the window and says so.
TEST_F(FingerprintSwitchTests, SwitchingOnNeedsAnAcceptedCode)
{
    openPage(false, bindInfo(false, true));
    flip();
    ASSERT_TRUE(waitForRequests(weChatCodePath));
    auto window = codeWindow();
    ASSERT_TRUE(window);
    EXPECT_FALSE(switchControl()->isOn());
    EXPECT_EQ(lastFormValue(weChatCodePath, "type"), "55");
    EXPECT_EQ(lastFormValue(weChatCodePath, "orderNo"), "");

    server.route(openPath, StubReply::json(refusal(3003, "验证码错误")));
    typeCode(*window, "111111");
    ASSERT_TRUE(waitForRequests(openPath));
    EXPECT_EQ(lastFormValue(openPath, "checkType"), "2");
    EXPECT_EQ(lastFormValue(openPath, "code"), "111111");
    EXPECT_EQ(lastFormValue(openPath, "token"), "T0K");
    EXPECT_EQ(window->valid->validStatusLabel.lock()->text(), "验证码错误");
    EXPECT_EQ(window->valid->validStatusLabel.lock()->textColor(), UIColor::red());
    EXPECT_TRUE(codeWindow());
    EXPECT_FALSE(switchControl()->isOn());

    server.route(openPath, StubReply::json(ok()));
    for (int digit = 0; digit < 6; ++digit)
        window->valid->passWordView.lock()->deleteBackward();
    typeCode(*window, "222222");
    ASSERT_TRUE(waitForRequests(openPath, 2));
    EXPECT_TRUE(switchControl()->isOn());
    EXPECT_FALSE(codeWindow());
    EXPECT_EQ(visibleToastText(), "指纹支付已开启");
}

// Tests that a phone-bound user's window starts on SMS and the open request carries channel 1.
TEST_F(FingerprintSwitchTests, PhoneBoundUserVerifiesBySms)
{
    server.route(openPath, StubReply::json(ok()));
    openPage(false, bindInfo(true, true));
    flip();
    ASSERT_TRUE(waitForRequests(smsCodePath));
    EXPECT_EQ(lastFormValue(smsCodePath, "codeType"), "55");
    EXPECT_EQ(lastFormValue(smsCodePath, "phone"), "xiaoming");
    typeCode(*codeWindow(), "123456");
    ASSERT_TRUE(waitForRequests(openPath));
    EXPECT_EQ(lastFormValue(openPath, "checkType"), "1");
    EXPECT_TRUE(switchControl()->isOn());
}

// Tests switching off: the close request goes at once, without a code; a refusal shows its message
// and puts the switch back on, as the server still has it on.
TEST_F(FingerprintSwitchTests, SwitchingOffAsksNoCode)
{
    server.route(closePath, StubReply::json(refusal(3001, "关闭失败")));
    openPage(true, bindInfo(true, true));
    flip();
    ASSERT_TRUE(waitForRequests(closePath));
    EXPECT_FALSE(codeWindow());
    EXPECT_EQ(lastFormValue(closePath, "code"), "<none>");
    EXPECT_EQ(lastFormValue(closePath, "checkType"), "<none>");
    EXPECT_EQ(visibleToastText(), "关闭失败");
    EXPECT_TRUE(switchControl()->isOn());
    EXPECT_FALSE(visibleLoadingText());
    advance(1.5);

    server.route(closePath, StubReply::json(ok()));
    flip();
    ASSERT_TRUE(waitForRequests(closePath, 2));
    EXPECT_FALSE(switchControl()->isOn());
    EXPECT_TRUE(server.requestsTo(smsCodePath).empty());
}

} // namespace
