#include <gtest/gtest.h>

#include "app/Class/Root/AppDelegate.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/CashierTestCase.h"

namespace {

class CashierOutsidePaymentTests : public CashierTestCase {
protected:
    void SetUp() override
    {
        CashierTestCase::SetUp();
        server.route(partnerPath,
            StubReply::json(CanonicalReplies::okEnvelope(
                JSON::object({ { "tradeNo", "app_id=1&biz_content=x" }, { "token", "TK-1" }, { "services", "wx" } }))));
    }
    // Pays the rest through a channel and waits until the service's answer has been handled.
    void payThrough(const std::weak_ptr<UIButton>& button, const std::string& sdkCall)
    {
        tap(button);
        ASSERT_TRUE(waitUntil([&] { return !sdks->log->callsStartingWith(sdkCall).empty(); }));
        pump();
    }
};

// Tests the Alipay payment: the outside payment is created for the rest with the funds' flags and
// channel 13, the trade string goes to Alipay with the app's scheme, and "9000" tells the opener
// and opens the result page with the cashier gone from the stack.
TEST_F(CashierOutsidePaymentTests, AlipayPaidOpensTheResult)
{
    server.route(partnerPath,
        StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "tradeNo", "app_id=1&biz_content=x" } }))).after(1));
    openCashier(order());
    tap(cashier->aliPayButton);
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return !sdks->log->callsStartingWith("alipay.payOrder").empty(); }));
    const auto request = server.requestsTo(partnerPath).at(0);
    EXPECT_EQ(request.formValue("orderNo"), "610001");
    EXPECT_EQ(request.formValue("useBalance"), "0");
    EXPECT_EQ(request.formValue("useKzuan"), "0");
    EXPECT_EQ(request.formValue("type"), "1");
    EXPECT_EQ(request.formValue("payType"), "13");
    EXPECT_EQ(sdks->log->callsStartingWith("alipay.payOrder"),
        (std::vector<std::string> { "alipay.payOrder app_id=1&biz_content=x com.quorvan.ks630" }));
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_TRUE(cashier->viewModel->isPay);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页", "支付结果" }));
}

// Tests the other Alipay results: cancelled is silent, failed and network error say the payment
// failed, an unreadable result says Alipay failed; the cashier stays unpaid.
TEST_F(CashierOutsidePaymentTests, AlipayOtherResults)
{
    const std::pair<JSON, std::optional<std::string>> cases[] {
        { AlipaySDK::result("6001"), std::nullopt },
        { AlipaySDK::result("4000"), "支付失败" },
        { AlipaySDK::result("6002"), "支付失败" },
        { AlipaySDK::result("8000"), std::nullopt },
        { JSON::missing(), "支付宝异常" },
    };
    openCashier(order());
    for (const auto& [result, toast] : cases) {
        SCOPED_TRACE(result.dump());
        sdks->alipay->result = result;
        sdks->log->clear();
        payThrough(cashier->aliPayButton, "alipay.payOrder");
        pump();
        EXPECT_EQ(visibleToastText(), toast);
        EXPECT_EQ(visibleLoadingText(), std::nullopt);
        advance(2);
    }
    EXPECT_FALSE(cashier->viewModel->isPay);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(topScreen(), cashier);
}

// Tests that a paid Alipay result arriving both through the SDK's callback and through the app's
// URL pays once: one report to the opener, one result page.
TEST_F(CashierOutsidePaymentTests, AlipayResultByBothPathsPaysOnce)
{
    launch();
    auto navigation = visibleNavigationController();
    cashier = MMPayViewController::create();
    cashier->viewModel->model = order();
    cashier->viewModel->type = "1";
    cashier->callBack = [this](bool paid) { reports.push_back(paid); };
    navigation->pushViewController(cashier, false);
    pump();
    payThrough(cashier->aliPayButton, "alipay.payOrder");
    appDelegate()->openURL("com.quorvan.ks630://safepay/?resultStatus=9000");
    pump();
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    advance(0.5);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    std::size_t resultPages = 0;
    for (const auto& screen : navigationStack())
        resultPages += std::dynamic_pointer_cast<KSMMPayResultViewController>(screen) != nullptr;
    EXPECT_EQ(resultPages, 1u);
}

// Tests the WeChat payment through the aggregated service: channel 14, the token and services go
// to the service, and only state 210 pays.
TEST_F(CashierOutsidePaymentTests, AggregatedPaymentByState)
{
    openCashier(order());
    for (const int state : { 201, 601, 220 }) {
        SCOPED_TRACE(state);
        sdks->aggregatedPayment->result = AggregatedPaymentSDK::result(state);
        payThrough(cashier->wxPayButton, "aggpay.pay");
        pump();
        EXPECT_FALSE(cashier->viewModel->isPay);
        EXPECT_EQ(visibleToastText(), std::nullopt);
        sdks->log->clear();
    }
    EXPECT_EQ(server.requestsTo(partnerPath).at(0).formValue("payType"), "14");

    sdks->aggregatedPayment->result = AggregatedPaymentSDK::result(210);
    payThrough(cashier->wxPayButton, "aggpay.pay");
    EXPECT_EQ(sdks->log->callsStartingWith("aggpay.pay"), (std::vector<std::string> { "aggpay.pay TK-1 wx" }));
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    EXPECT_EQ(reports, (std::vector<bool> { true }));
}

// Tests that a refused outside payment hides the HUD and shows the server's message.
TEST_F(CashierOutsidePaymentTests, RefusedOutsidePayment)
{
    server.route(partnerPath, StubReply::json(CanonicalReplies::failureEnvelope(5, "订单已关闭")));
    openCashier(order());
    tap(cashier->aliPayButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "订单已关闭");
    EXPECT_EQ(visibleLoadingText(), std::nullopt);
    EXPECT_TRUE(sdks->log->callsStartingWith("alipay.payOrder").empty());
}

// Tests a second activation of the pay rows while the outside payment is being made (the rows'
// own action, as a double tap runs it, whether or not the waiting HUD is up yet): nothing more is
// sent; once the first has been answered (here refused) a tap makes the next one.
TEST_F(CashierOutsidePaymentTests, SecondTapWhileMakingThePaymentSendsNothing)
{
    server.route(partnerPath, StubReply::json(CanonicalReplies::failureEnvelope(5, "订单已关闭")).after(1));
    openCashier(order());
    tap(cashier->aliPayButton);
    cashier->payChannelTapped(MMPayViewModel::kPayTypeAlipay);
    cashier->payChannelTapped(MMPayViewModel::kPayTypeWeChat);
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    pump();
    EXPECT_EQ(server.requestsTo(partnerPath).size(), 1u);

    advance(2);
    tap(cashier->wxPayButton);
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return server.requestsTo(partnerPath).size() == 2; }));
    EXPECT_EQ(server.requestsTo(partnerPath).at(1).formValue("payType"), "14");
}

// Tests the screen: the WeChat row is hidden when WeChat pay is switched off; the back swipe is
// off while the cashier shows; back without paying (the back key runs the cashier's back) reports
// false and goes one level back.
TEST_F(CashierOutsidePaymentTests, ScreenRowsAndBack)
{
    KSMMApp::shared().isShowWechatPay = false;
    openCashier(order());
    EXPECT_TRUE(cashier->wxBackView.lock()->isHidden());
    EXPECT_EQ(cashier->wxBackViewHeight.lock()->constant(), 0);
    EXPECT_FALSE(cashier->aliPayButton.lock()->isHidden());
    EXPECT_FALSE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());

    EXPECT_TRUE(driver->pressEscape());
    EXPECT_EQ(reports, (std::vector<bool> { false }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页" }));
    EXPECT_TRUE(visibleNavigationController()->interactivePopGestureRecognizer()->isEnabled());
}

} // namespace
