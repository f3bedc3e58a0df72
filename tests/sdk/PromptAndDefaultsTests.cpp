#include <gtest/gtest.h>

#include <atomic>

#include "platform/dispatch/RunLoop.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/sdk/QQSDK.h"
#include "platform/sdk/UserNotificationCenter.h"
#include "platform/sdk/WeChatSDK.h"
#include "platform/sdk/desktop/GtkDesktopPrompt.h"
#include "platform/sdk/desktop/PaymentOrderText.h"

namespace {

class PromptAndDefaultsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        RunLoop::resetForTesting();
        UserNotificationCenter::setCurrent(nullptr);
    }
};

// Answers foreground notifications with fixed options, and counts opened ones.
class NotificationDelegate final : public UserNotificationCenterDelegate {
public:
    void willPresentNotification(const UserNotification& notification, std::function<void(int)> completion) override
    {
        presented.push_back(notification.request.identifier);
        completion(7);
        completion(0);
    }
    void didReceiveNotificationResponse(const UserNotificationResponse&, std::function<void()> completion) override
    {
        ++opened;
        completion();
    }
    std::vector<std::string> presented;
    int opened = 0;
};

} // namespace

// Tests that the GTK prompt refuses everything, later and once, where GTK has no display (it was
// never started, as in these tests).
TEST_F(PromptAndDefaultsTest, GtkPromptWithoutDisplayRefuses)
{
    GtkDesktopPrompt prompt;
    EXPECT_FALSE(prompt.canShow());
    std::vector<std::string> answers;
    prompt.askApproval(
        "支付宝付款", "金额：¥1.00", [&](bool approved) { answers.push_back(approved ? "approved" : "refused"); });
    prompt.askText("选择联系人", "手机号码",
        [&](const std::optional<std::string>& text) { answers.push_back(text.value_or("no text")); });
    prompt.chooseImageFile(
        "选择图片", [&](const std::optional<std::string>& path) { answers.push_back(path.value_or("no file")); });
    EXPECT_TRUE(answers.empty());
    RunLoop::runUntilIdle();
    EXPECT_EQ(answers, (std::vector<std::string> { "refused", "no text", "no file" }));
}

// Tests what the payment dialog says about Alipay order strings of both forms, and about strings it
// cannot read.
TEST_F(PromptAndDefaultsTest, AlipayOrderDescriptions)
{
    struct Case {
        std::string order;
        std::string expected;
    };
    for (const Case& testCase : std::vector<Case> {
             { "app_id=1&biz_content=%7B%22subject%22%3A%22%E9%87%91%E5%B8%81%22%2C%22total_amount%22%3A%220.01%22%7D",
                 "商品：金币\n金额：¥0.01\n" },
             { "partner=\"2088\"&subject=\"点卡\"&total_fee=\"30.00\"&sign=\"x\"", "商品：点卡\n金额：¥30.00\n" },
             { "opaque-trade-number", "订单：opaque-trade-number" },
             { std::string(130, 'x'), "订单：" + std::string(120, 'x') + "…" },
         }) {
        EXPECT_EQ(PaymentOrderText::describeAlipayOrder(testCase.order), testCase.expected) << testCase.order;
    }
}

// Tests that with nothing installed the payment and login services still answer every request,
// once, as failures, and recognise no URL.
TEST_F(PromptAndDefaultsTest, DefaultsAnswerEveryRequestAsAFailure)
{
    class Answers final : public WeChatResponseDelegate, public QQAuthorizationDelegate {
    public:
        void onResp(const std::shared_ptr<const BaseResp>& response) override
        {
            events.push_back("wechat " + std::to_string(response->errCode));
        }
        void qqDidLogin() override { events.push_back("qq login"); }
        void qqDidNotLogin(bool cancelled) override { events.push_back(cancelled ? "qq cancelled" : "qq failed"); }
        void qqDidNotNetwork() override { events.push_back("qq noNetwork"); }
        void qqDidGetUserInfo(const QQUserInfoResponse&) override { events.push_back("qq userInfo"); }
        std::vector<std::string> events;
    };
    auto answers = std::make_shared<Answers>();
    EXPECT_FALSE(WeChatSDK::shared().sendAuthReq({ "snsapi_userinfo", "1234" }, answers));
    QQSDK::shared().makeAuthorization("1000000000", answers)->authorize({ "get_user_info" }, true);
    AlipaySDK::shared().payOrder("order", "com.quorvan.ks630",
        [&](const JSON& result) { answers->events.push_back("alipay " + result["resultStatus"].stringValue()); });
    AggregatedPaymentSDK::shared().pay("token", "services",
        [&](const JSON& result) { answers->events.push_back("aggpay " + result["pState"].stringValue()); });
    EXPECT_FALSE(
        AlipaySDK::shared().processOrderWithPaymentResult("com.quorvan.ks630://safepay?resultStatus=9000", nullptr));
    EXPECT_FALSE(WeChatSDK::shared().handleOpenURL("wx0000000000000000://oauth?code=1", answers));
    RunLoop::runUntilIdle();
    EXPECT_EQ(answers->events, (std::vector<std::string> { "wechat -3", "qq failed", "alipay 4000", "aggpay 230" }));
}

// Tests that the notification centre asks its delegate how to present a notification, passing the
// first answer on once, and presents nothing without a delegate.
TEST_F(PromptAndDefaultsTest, NotificationCenterAsksItsDelegate)
{
    auto& center = UserNotificationCenter::current();
    std::vector<int> options;
    UserNotification notification;
    notification.request.identifier = "push-1";
    notification.request.triggeredByRemotePush = true;
    center.deliverNotification(notification, [&](int presented) { options.push_back(presented); });

    auto delegate = std::make_shared<NotificationDelegate>();
    center.setDelegate(delegate);
    center.deliverNotification(notification, [&](int presented) { options.push_back(presented); });
    bool opened = false;
    center.deliverResponse(UserNotificationResponse { notification }, [&] { opened = true; });

    EXPECT_EQ(options, (std::vector<int> { UserNotificationPresentationNone, 7 }));
    EXPECT_EQ(delegate->presented, (std::vector<std::string> { "push-1" }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(delegate->opened, 1);
}
