#include <gtest/gtest.h>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"
#include "tests/app/CashierTestCase.h"

namespace {

constexpr int paymentCodeType = 54;

struct Binding {
    bool weChat = true;
    bool phone = true;
    bool defaultPhone = true;
};

// The window alone, opened for the signed-in user of the cashier tests.
class VerificationWindowTests : public CashierTestCase {
protected:

    // Opens a payment verification window and waits until its first code request is answered.
    std::shared_ptr<MMValidWindow> open(Binding binding, std::size_t requestsBefore = 0)
    {
        window = MMValidWindow::show(paymentCodeType, paymentCodeType, "138****0000", "小明",
            [this](const std::shared_ptr<MMValidWindow>& shown, int channel, const std::string& code) {
                submitted.push_back({ shown, channel, code });
            },
            binding.weChat, binding.phone, binding.defaultPhone, true, "610001");
        window->closeCallBack = [this] { ++closeCalls; };
        EXPECT_TRUE(server.waitForRequests(requestsBefore + 1));
        waitUntil([&] { return !visibleLoadingText(); });
        driver->layout();
        return window;
    }

    std::string statusText() const { return window->valid->validStatusLabel.lock()->text(); }
    UIColor statusColor() const { return window->valid->validStatusLabel.lock()->textColor(); }
    std::string channelLine() const { return window->valid->sendStatusLabel.lock()->text(); }
    std::shared_ptr<UIButton> sendButton() const { return window->valid->sendButton.lock(); }
    std::shared_ptr<UIButton> weChatSendButton() const { return window->valid->wxSendButton.lock(); }
    std::shared_ptr<UIButton> changeButton() const { return window->valid->changeButton.lock(); }
    std::string typed() const { return window->valid->passWordView.lock()->text(); }

    void tapKey(int tag)
    {
        driver->layout();
        auto key = std::dynamic_pointer_cast<UIButton>(window->valid->viewWithTag(tag));
        ASSERT_TRUE(key);
        EXPECT_TRUE(driver->tap(*key));
    }
    void typeCode(const std::string& digits)
    {
        for (const char digit : digits)
            tapKey(digit == '0' ? MMValidView::zeroKeyTag : MMValidView::firstDigitKeyTag + (digit - '1'));
    }

    struct Submission {
        std::shared_ptr<MMValidWindow> window;
        int channel;
        std::string code;
    };
    std::shared_ptr<MMValidWindow> window;
    std::vector<Submission> submitted;
    int closeCalls = 0;
};

// Tests a user with both channels bound, starting on the phone: the channel line names the phone,
// an SMS code is asked for at once for the user id (never the phone number), the switch offers
// WeChat, and the send button counts 60 seconds down after the reply.
TEST_F(VerificationWindowTests, BothBoundStartsOnThePhone)
{
    open({ true, true, true });
    EXPECT_EQ(channelLine(), "验证码将发送到手机 138****0000");
    const auto request = server.requestsTo(smsCodePath).at(0);
    EXPECT_EQ(request.formValue("phone"), "u100");
    EXPECT_EQ(request.formValue("codeType"), "54");
    EXPECT_EQ(request.formValue("orderNo"), "610001");
    EXPECT_EQ(request.formValue("token"), "T0K");
    EXPECT_TRUE(server.requestsTo(weChatCodePath).empty());
    EXPECT_FALSE(changeButton()->isSelected());
    EXPECT_EQ(changeButton()->titleForState(UIControlState::Normal), "微信");
    EXPECT_LE(changeButton()->imageView()->frame().maxY(), changeButton()->titleLabel()->frame().minY())
        << "the switch's image stands above its title";
    EXPECT_FALSE(sendButton()->isHidden());
    EXPECT_TRUE(weChatSendButton()->isHidden());

    EXPECT_EQ(statusText(), "请求成功");
    EXPECT_EQ(statusColor(), kThemeBlueColor());
    EXPECT_FALSE(sendButton()->isEnabled());
    EXPECT_EQ(sendButton()->currentTitle(), "重发(59)");
    advance(60);
    EXPECT_TRUE(sendButton()->isEnabled());
    EXPECT_EQ(sendButton()->currentTitle(), "发送\n验证码");
}

// Tests a user bound to WeChat only: the first code goes by WeChat with the user id and the code
// type, the switch stays closed and says the phone cannot be used, and an empty reply message
// reads as sent.
TEST_F(VerificationWindowTests, WeChatOnlyStaysOnWeChat)
{
    server.route(weChatCodePath, StubReply::json(JSON::object({ { "status", 0 }, { "msg", "" } })));
    open({ true, false, false });
    EXPECT_EQ(channelLine(), "验证码将发送到微信 小明");
    const auto request = server.requestsTo(weChatCodePath).at(0);
    EXPECT_EQ(request.formValue("UserId"), "u100");
    EXPECT_EQ(request.formValue("type"), "54");
    EXPECT_EQ(request.formValue("orderNo"), "610001");
    EXPECT_EQ(statusText(), "验证码发送成功");
    EXPECT_TRUE(changeButton()->isSelected());
    EXPECT_EQ(changeButton()->titleForState(UIControlState::Normal), "手机");

    EXPECT_TRUE(driver->tap(*changeButton()));
    EXPECT_EQ(visibleToastText(), "手机未绑定,暂不可使用");
    EXPECT_EQ(window->validType, MMValidWindow::weChatChannel);
    EXPECT_EQ(server.requests().size(), 1u);
}

// Tests switching channel: the status clears, the channel line and the shown send button follow,
// nothing is sent until the user presses the new channel's button, and the other channel's
// countdown goes on meanwhile.
TEST_F(VerificationWindowTests, ChannelSwitchSendsNothingByItself)
{
    open({ true, true, true });
    advance(10);
    EXPECT_TRUE(driver->tap(*changeButton()));
    EXPECT_EQ(window->validType, MMValidWindow::weChatChannel);
    EXPECT_EQ(window->valid->validType, MMValidWindow::weChatChannel);
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(channelLine(), "验证码将发送到微信 小明");
    EXPECT_TRUE(sendButton()->isHidden());
    EXPECT_FALSE(weChatSendButton()->isHidden());
    EXPECT_EQ(changeButton()->titleForState(UIControlState::Normal), "手机");
    pump();
    EXPECT_EQ(server.requests().size(), 1u);

    driver->layout();
    EXPECT_TRUE(driver->tap(*weChatSendButton()));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.requestsTo(weChatCodePath).size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return !weChatSendButton()->isEnabled(); }));
    EXPECT_EQ(sendButton()->currentTitle(), "重发(49)") << "the hidden countdown goes on";

    EXPECT_TRUE(driver->tap(*changeButton()));
    EXPECT_EQ(channelLine(), "验证码将发送到手机 138****0000");
    EXPECT_FALSE(sendButton()->isHidden());
}

// Tests the failures of a code request: another status shows the message in red and keeps the
// window, a transport failure shows it as a toast, and no countdown starts.
TEST_F(VerificationWindowTests, FailedCodeRequestsTellTheUser)
{
    server.route(smsCodePath, StubReply::json(CanonicalReplies::failureEnvelope(-100, "发送太频繁")));
    open({ true, true, true });
    EXPECT_EQ(statusText(), "发送太频繁");
    EXPECT_EQ(statusColor(), UIColor::red());
    EXPECT_TRUE(sendButton()->isEnabled());
    EXPECT_FALSE(window->isHidden());

    server.route(smsCodePath, StubReply::dropped());
    EXPECT_TRUE(driver->tap(*sendButton()));
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "请求失败，稍后再试");
    EXPECT_TRUE(sendButton()->isEnabled());
    EXPECT_EQ(closeCalls, 0);
}

// Tests that a code request refused with -200006 closes the window (its close callback runs
// before the confirm shows) and offers customer service, whose chat opens on the selected tab.
TEST_F(VerificationWindowTests, RefusalOffersCustomerService)
{
    launch();
    server.route(smsCodePath, StubReply::json(CanonicalReplies::failureEnvelope(-200006, "账号存在风险")));
    std::string shownMessage;
    int closedBeforeConfirm = -1;
    then([&] {
        shownMessage = frontWindow()->alert->messageLabel.lock()->text();
        closedBeforeConfirm = closeCalls;
        tapDone()();
    });
    window = MMValidWindow::show(paymentCodeType, paymentCodeType, "", "", nullptr, true, true, true, true, "");
    window->closeCallBack = [this] { ++closeCalls; };
    ASSERT_TRUE(waitUntil([&] { return window->isHidden() && steps.empty(); }));
    EXPECT_EQ(shownMessage, "账号存在风险");
    EXPECT_EQ(closedBeforeConfirm, 1);
    EXPECT_EQ(closeCalls, 1);
    ASSERT_TRUE(waitUntil([&] { return topScreen() && topScreen()->title() == "在线客服"; }));
}

// Tests the keypad: the boxes have the focus from the start (a desktop keyboard types into them);
// digits and 0 go into the boxes, the blank key types nothing, delete takes the last digit off;
// the sixth digit turns touches off on the window and the key window, says the code is being
// checked and hands the window, channel and code over; the back key does nothing meanwhile.
TEST_F(VerificationWindowTests, KeypadSubmitsTheCode)
{
    open({ true, true, false });
    EXPECT_TRUE(window->valid->passWordView.lock()->isFirstResponder());
    typeCode("10");
    tapKey(MMValidView::blankKeyTag);
    EXPECT_EQ(typed(), "10");
    window->valid->deleteButtonClick();
    EXPECT_EQ(typed(), "1");
    typeCode("23456");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].window, window);
    EXPECT_EQ(submitted[0].channel, MMValidWindow::weChatChannel);
    EXPECT_EQ(submitted[0].code, "123456");
    EXPECT_EQ(statusText(), "验证中,请稍后...");
    EXPECT_FALSE(window->isUserInteractionEnabled());
    EXPECT_FALSE(UIApplication::shared().keyWindow()->isUserInteractionEnabled());
    EXPECT_NE(window->valid->passWordView.lock()->animationLayer, nullptr);

    // While the code is checked, taps and the back key do nothing.
    driver->tap(CGPoint { 20, 40 });
    EXPECT_FALSE(driver->pressEscape());
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(window->valid->passWordView.lock()->isFirstResponder()) << "the boxes keep the focus";

    window->endVerifying();
    window->setValidStatus("验证码错误", UIColor::red());
    EXPECT_TRUE(window->isUserInteractionEnabled());
    EXPECT_TRUE(UIApplication::shared().keyWindow()->isUserInteractionEnabled());
    EXPECT_EQ(window->valid->passWordView.lock()->animationLayer, nullptr);
    EXPECT_EQ(typed(), "123456") << "the digits stay";
    window->valid->deleteButtonClick();
    typeCode("7");
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_EQ(submitted[1].code, "123457");
}

// Tests the ways the window ends: a tap on the dimmed area, the close button and the back key close
// it with the close callback; dismiss hides it without one; a closed window stays closed.
TEST_F(VerificationWindowTests, ClosingAndDismissing)
{
    open({ true, true, true });
    driver->tap(CGPoint { 20, 40 });
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closeCalls, 1);
    window->close();
    EXPECT_EQ(closeCalls, 1);

    open({ true, true, true }, 1);
    window->valid->hiddenVaildView();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closeCalls, 2);

    open({ true, true, true }, 2);
    EXPECT_TRUE(driver->pressEscape());
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closeCalls, 3);

    open({ true, true, true }, 3);
    typeCode("123456");
    window->dismiss();
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(closeCalls, 3);
    EXPECT_TRUE(UIApplication::shared().keyWindow()->isUserInteractionEnabled());
}

} // namespace
