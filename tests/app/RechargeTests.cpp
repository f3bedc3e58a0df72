#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/WalletTestCase.h"

namespace {

class RechargeTests : public WalletTestCase {
protected:
    static constexpr const char* orderPath = "/api/UserCenter/addNewCZOrder";

    void SetUp() override
    {
        WalletTestCase::SetUp();
        routeData(orderPath, JSON::object({ { "tradeNo", "app_id=42&biz_content=top-up" }, { "token", "T1" },
                                 { "services", "wx-services" } }));
        sdks->alipay->answersThroughCallback = false;
        sdks->aggregatedPayment->answersAutomatically = false;
    }

    std::shared_ptr<KSMMRechargeViewController> openRecharge()
    {
        screen = push(std::make_shared<KSMMRechargeViewController>());
        return screen;
    }

    // Taps a payment row and waits for the order's reply.
    void pay(const std::weak_ptr<UIView>& row)
    {
        const auto before = server.requestsTo(orderPath).size();
        driver->layout();
        ASSERT_TRUE(driver->tap(*row.lock()));
        waitForRequests(orderPath, before + 1);
        settle();
    }
    void payWithAlipay() { pay(screen->alipayView); }
    void payWithWeChat() { pay(screen->wxpayView); }

    std::optional<RecordedRequest> lastOrder() const
    {
        const auto requests = server.requestsTo(orderPath);
        if (requests.empty())
            return std::nullopt;
        return requests.back();
    }
    bool chosen(const std::weak_ptr<UIButton>& button) const { return !button.lock()->isEnabled(); }

    std::shared_ptr<KSMMRechargeViewController> screen;
};

// Tests the presets and typing: a preset shows its amount and is the only one chosen; typing
// releases it and the typed amount is what goes; the amount travels in cents with the channel.
TEST_F(RechargeTests, PresetsAndTypedAmounts)
{
    openRecharge();
    EXPECT_EQ(screen->title(), "充值");
    tap(screen->b5);
    tap(screen->b1000);
    EXPECT_FALSE(chosen(screen->b5));
    EXPECT_TRUE(chosen(screen->b1000));
    EXPECT_EQ(text(screen->textField), "1000");
    tap(screen->b100);
    payWithAlipay();
    ASSERT_TRUE(lastOrder());
    EXPECT_EQ(lastOrder()->formValue("money"), "10000");
    EXPECT_EQ(lastOrder()->formValue("payType"), "13");
    EXPECT_EQ(lastOrder()->rawQuery, "");

    tap(screen->b50);
    ASSERT_TRUE(driver->typeText(*screen->textField.lock(), "1"));
    EXPECT_FALSE(chosen(screen->b50));
    EXPECT_EQ(screen->moneyNumber.value(), "501");
    payWithWeChat();
    EXPECT_EQ(lastOrder()->formValue("money"), "50100");
    EXPECT_EQ(lastOrder()->formValue("payType"), "14");
}

// Tests an input method in the amount field: what it composes is no amount yet (the preset stays
// chosen, the amount unchanged); its commit is judged by the money filter (a character is taken
// out again, a point into the empty field gives "0."), and only then is it the typed amount.
TEST_F(RechargeTests, InputMethodCommitIsTheEdit)
{
    openRecharge();
    tap(screen->b50);
    auto field = screen->textField.lock();
    ASSERT_TRUE(driver->compose(*field, "wu"));
    EXPECT_EQ(field->text(), "50wu");
    EXPECT_TRUE(chosen(screen->b50));
    EXPECT_EQ(screen->moneyNumber.value(), "50");
    ASSERT_TRUE(driver->commitComposition(*field, "五"));
    EXPECT_EQ(field->text(), "50");
    EXPECT_EQ(screen->moneyNumber.value(), "50");
    ASSERT_TRUE(driver->compose(*field, "5"));
    ASSERT_TRUE(driver->commitComposition(*field, "5"));
    EXPECT_EQ(screen->moneyNumber.value(), "505");
    EXPECT_FALSE(chosen(screen->b50));

    field->setText("");
    ASSERT_TRUE(driver->compose(*field, "dian"));
    ASSERT_TRUE(driver->commitComposition(*field, "."));
    EXPECT_EQ(field->text(), "0.");
    EXPECT_EQ(screen->moneyNumber.value(), "0.");
}

// Tests a point typed over a composed "0" in the empty field: the filter's own "0" is the same
// text as the composition, and the point still goes in after it.
TEST_F(RechargeTests, PointTypedOverAComposedZero)
{
    openRecharge();
    auto field = screen->textField.lock();
    field->setText("");
    ASSERT_TRUE(driver->compose(*field, "0"));
    ASSERT_TRUE(driver->typeText(*field, "."));
    EXPECT_EQ(field->text(), "0.");
    EXPECT_FALSE(field->markedTextRange());
    EXPECT_EQ(screen->moneyNumber.value(), "0.");
    ASSERT_TRUE(driver->typeText(*field, "5"));
    EXPECT_EQ(screen->moneyNumber.value(), "0.5");
}

// Tests the amount checks: what is refused shows its message and sends nothing; what passes goes
// in cents, exactly.
TEST_F(RechargeTests, AmountChecks)
{
    openRecharge();
    struct Case {
        std::string typed;
        std::string message;
        std::optional<std::string> cents;
    };
    const Case cases[] {
        { "", "请输入有效的数字", std::nullopt },
        { "0.5", "最小充值金额为1元", std::nullopt },
        { "0.99", "最小充值金额为1元", std::nullopt },
        { "1", "", "100" },
        { "12.34", "", "1234" },
        { "999999.99", "", "99999999" },
        { "1000000", "最大充值金额为999999元", std::nullopt },
    };
    for (const auto& testCase : cases) {
        type(screen->textField, testCase.typed);
        const auto before = server.requestsTo(orderPath).size();
        if (testCase.cents) {
            payWithAlipay();
            ASSERT_EQ(server.requestsTo(orderPath).size(), before + 1) << testCase.typed;
            EXPECT_EQ(lastOrder()->formValue("money"), testCase.cents) << testCase.typed;
        } else {
            driver->layout();
            ASSERT_TRUE(driver->tap(*screen->alipayView.lock()));
            EXPECT_EQ(takeToast(), testCase.message) << testCase.typed;
            settle();
            EXPECT_EQ(server.requestsTo(orderPath).size(), before) << testCase.typed;
        }
        advance(1.1);
    }
}

// Tests the Alipay results, through the service's callback and through the app's URL alike:
// "9000" says "充值成功" and goes back 0.35 s later, once even when reported twice; failures say
// "支付失败", no result "支付宝异常", a cancel or an unknown status nothing.
TEST_F(RechargeTests, AlipayResults)
{
    struct Case {
        JSON result;
        std::string toast;
    };
    const Case cases[] {
        { AlipaySDK::result("6001"), "" },
        { AlipaySDK::result("8000"), "" },
        { AlipaySDK::result("4000"), "支付失败" },
        { AlipaySDK::result("6002"), "支付失败" },
        { JSON::missing(), "支付宝异常" },
    };
    openRecharge();
    type(screen->textField, "20");
    for (const auto& testCase : cases) {
        payWithAlipay();
        ASSERT_TRUE(KSMMApp::shared().AliPayCallBack);
        KSMMApp::shared().AliPayCallBack(testCase.result);
        EXPECT_EQ(takeToast(), testCase.toast);
        EXPECT_EQ(topScreen(), screen);
    }
    EXPECT_EQ(sdks->log->callsStartingWith("alipay.payOrder").back(),
        "alipay.payOrder app_id=42&biz_content=top-up com.quorvan.ks630");

    sdks->alipay->answersThroughCallback = true;
    sdks->alipay->result = AlipaySDK::result("9000");
    payWithAlipay();
    EXPECT_EQ(visibleToastText(), "充值成功");
    KSMMApp::shared().AliPayCallBack(AlipaySDK::result("9000"));
    advance(0.3);
    EXPECT_EQ(topScreen(), screen);
    advance(0.1);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的KS" }));
}

// Tests the WeChat route: the order's token and services go to the aggregated payment; only
// pState 210 counts as paid.
TEST_F(RechargeTests, WeChatResults)
{
    openRecharge();
    tap(screen->b10);
    payWithWeChat();
    EXPECT_EQ(sdks->log->callsStartingWith("aggpay.pay"), (std::vector<std::string> { "aggpay.pay T1 wx-services" }));
    for (const JSON& result : { AggregatedPaymentSDK::result(220), JSON::object({ { "pState", "210" } }), JSON::missing() }) {
        ASSERT_TRUE(sdks->aggregatedPayment->finish(result));
        EXPECT_EQ(takeToast(), "");
        payWithWeChat();
    }
    ASSERT_TRUE(sdks->aggregatedPayment->finish(AggregatedPaymentSDK::result(210)));
    EXPECT_EQ(visibleToastText(), "充值成功");
    advance(0.4);
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "我的KS" }));
}

// Tests an order that fails (its message, the amount kept) and a second tap while an order is
// being made, which sends nothing more.
TEST_F(RechargeTests, OrderFailureAndSecondTap)
{
    server.route(orderPath, StubReply::json(CanonicalReplies::failureEnvelope(7, "充值通道维护中")).after(1));
    openRecharge();
    tap(screen->b500);
    driver->layout();
    ASSERT_TRUE(driver->tap(*screen->alipayView.lock()));
    waitForRequests(orderPath, 1);
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    // The HUD takes the touches; a tap that still gets through asks for nothing more.
    screen->createWXOrder();
    settle();
    advance(1.1);
    settle();
    EXPECT_EQ(server.requestsTo(orderPath).size(), 1u);
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_EQ(visibleToastText(), "充值通道维护中");
    EXPECT_EQ(text(screen->textField), "500");
    EXPECT_TRUE(sdks->log->callsStartingWith("alipay.").empty());
}

// Tests the channel switches: a channel the server turned off has no row, and the WeChat row gives
// up its height.
TEST_F(RechargeTests, ChannelRowsFollowTheSwitches)
{
    KSMMApp::shared().isShowWechatPay = false;
    openRecharge();
    EXPECT_TRUE(hidden(screen->wxpayView));
    EXPECT_FALSE(hidden(screen->alipayView));
    EXPECT_EQ(screen->wxViewHeight.lock()->constant(), 0);
    KSMMApp::shared().isShowWechatPay = true;
    KSMMApp::shared().isShowAliPay = false;
    screen->viewWillAppear(false);
    EXPECT_FALSE(hidden(screen->wxpayView));
    EXPECT_TRUE(hidden(screen->alipayView));
    EXPECT_EQ(screen->wxViewHeight.lock()->constant(), KSMMRechargeViewController::weChatRowHeight);
}

} // namespace
