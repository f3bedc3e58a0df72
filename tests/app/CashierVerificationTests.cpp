#include <gtest/gtest.h>

#include "tests/app/CashierTestCase.h"

namespace {

class CashierVerificationTests : public CashierTestCase {
protected:
    void SetUp() override
    {
        CashierTestCase::SetUp();
        server.route(balancePath, StubReply::json(CanonicalReplies::okEnvelope()));
    }
    std::string lastBalanceValue(const char* name) const
    {
        return server.requestsTo(balancePath).back().formValue(name).value_or("<none>");
    }
};

// Tests the SMS code path: turning the balance on shows the deduction at once and opens the code
// window on the phone, which sends a payment code for the order; the code goes to the server with
// mode "2"; the paid order ends the window without its close callback, tells the opener, opens the
// result page and leaves the cashier out of the stack.
TEST_F(CashierVerificationTests, SmsCodePaysTheOrder)
{
    openCashier(order());
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00");
    EXPECT_FALSE(selected(cashier->useMoneyButton));
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->validType, MMValidWindow::phoneChannel);
    const auto code = server.requestsTo(smsCodePath).at(0);
    EXPECT_EQ(code.formValue("codeType"), "54");
    EXPECT_EQ(code.formValue("orderNo"), "610001");
    EXPECT_EQ(window->mobile, "138****0000");

    enterCode(*window, "123456");
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    EXPECT_EQ(lastBalanceValue("payCode"), "123456");
    EXPECT_EQ(lastBalanceValue("vMode"), "2");
    EXPECT_EQ(lastBalanceValue("useBalance"), "1");
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00") << "no close callback took the fund back";
    EXPECT_TRUE(selected(cashier->useMoneyButton));
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    EXPECT_EQ(resultPage()->orderNo, "610001");
    EXPECT_EQ(resultPage()->type, "1");
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页", "支付结果" }));
}

// Tests the WeChat code: an order whose default way is 3 starts the window on WeChat and sends
// mode "3"; a switch to the phone sends mode "2".
TEST_F(CashierVerificationTests, WeChatCodeAndChannelSwitch)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-500005, "验证通过")));
    openCashier(order({ { "defaultValidateWay", 3 } }));
    tap(cashier->useKzuanButton);
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->validType, MMValidWindow::weChatChannel);
    EXPECT_EQ(server.requestsTo(weChatCodePath).at(0).formValue("type"), "54");
    enterCode(*window, "654321");
    ASSERT_TRUE(waitForRequestsTo(balancePath, 1));
    EXPECT_EQ(lastBalanceValue("vMode"), "3");
    EXPECT_EQ(lastBalanceValue("useKzuan"), "1");
    ASSERT_TRUE(waitUntil([&] { return window->isHidden(); }));

    openCashier(order());
    tap(cashier->useMoneyButton);
    window = waitForCodeWindow();
    ASSERT_TRUE(window);
    window->valid->doneButtonClick();
    enterCode(*window, "111111");
    ASSERT_TRUE(waitForRequestsTo(balancePath, 2));
    EXPECT_EQ(lastBalanceValue("vMode"), "3");
}

// Tests -500005 after a code: the window ends without taking the fund back, the fund is on, the
// user counts as verified, and the other fund then goes straight to a balance payment with the
// order's default way.
TEST_F(CashierVerificationTests, CheckPassedKeepsTheFund)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-500005, "验证通过")));
    openCashier(order());
    tap(cashier->useMoneyButton);
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    enterCode(*window, "123456");
    ASSERT_TRUE(waitUntil([&] { return window->isHidden(); }));
    EXPECT_TRUE(selected(cashier->useMoneyButton));
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥70.00");
    EXPECT_TRUE(cashier->viewModel->isVer);
    EXPECT_TRUE(reports.empty());

    tap(cashier->useKzuanButton);
    EXPECT_TRUE(selected(cashier->useKzuanButton));
    ASSERT_TRUE(waitForRequestsTo(balancePath, 2));
    EXPECT_EQ(lastBalanceValue("vMode"), "2");
    EXPECT_EQ(lastBalanceValue("payCode"), "");
    EXPECT_EQ(server.requestsTo(smsCodePath).size(), 1u) << "no second code window";
}

// Tests the code window's failures: a wrong code takes the fund back and shows the server's
// message in red with the window open; no reply keeps the fund and says the payment failed; the
// user closing the window takes the fund back; a customer-service status offers the chat and then
// closes the window, which takes the fund back.
TEST_F(CashierVerificationTests, CodeWindowFailures)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-100, "验证码错误")));
    openCashier(order());
    tap(cashier->useMoneyButton);
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    enterCode(*window, "000000");
    ASSERT_TRUE(waitUntil([&] { return statusText(*window) == "验证码错误"; }));
    EXPECT_EQ(window->valid->validStatusLabel.lock()->textColor(), UIColor::red());
    EXPECT_FALSE(window->isHidden());
    EXPECT_TRUE(window->isUserInteractionEnabled());
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");

    window->close();
    server.route(balancePath, StubReply::dropped());
    openCashier(order());
    tap(cashier->useMoneyButton);
    window = waitForCodeWindow();
    ASSERT_TRUE(window);
    enterCode(*window, "111111");
    ASSERT_TRUE(waitUntil([&] { return statusText(*window) == "支付失败,请稍后重试！"; }));
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00");
    window->close();
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    EXPECT_FALSE(selected(cashier->useMoneyButton));

    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-200006, "请联系客服")));
    tap(cashier->useKzuanButton);
    window = waitForCodeWindow();
    ASSERT_TRUE(window);
    bool windowOpenDuringOffer = false;
    then([&] {
        windowOpenDuringOffer = !window->isHidden();
        tapDone()();
    });
    enterCode(*window, "222222");
    ASSERT_TRUE(waitUntil([&] { return window->isHidden(); }));
    EXPECT_TRUE(windowOpenDuringOffer);
    EXPECT_EQ(text(cashier->useKZuanLabel), "-0");
    ASSERT_TRUE(waitUntil([&] { return topScreen() && topScreen()->title() == "在线客服"; }));
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页", "在线客服" })) << "the covered cashier left";
}

// Tests a wrong code, then the right one, for each fund: the wrong code takes the fund back while
// the window stays open; the right code entered next pays with the fund applied again (sent as
// used, shown as applied and on), so the order is paid.
TEST_F(CashierVerificationTests, RightCodeAfterAWrongOnePaysWithTheFund)
{
    const struct {
        std::weak_ptr<UIButton> MMPayViewController::*button;
        std::weak_ptr<UILabel> MMPayViewController::*deduction;
        const char* flag;
        const char* reset;
        const char* applied;
    } funds[] = {
        { &MMPayViewController::useMoneyButton, &MMPayViewController::userMoneyLabel, "useBalance", "-0.00", "-30.00" },
        { &MMPayViewController::useKzuanButton, &MMPayViewController::useKZuanLabel, "useKzuan", "-0", "-35" },
    };
    for (const auto& fund : funds) {
        SCOPED_TRACE(fund.flag);
        server.clearRequests();
        reports.clear();
        server.route(balancePath, [](const RecordedRequest& request) {
            if (request.formValue("payCode") == "000000")
                return StubReply::json(CanonicalReplies::failureEnvelope(-100, "验证码错误"));
            return StubReply::json(CanonicalReplies::okEnvelope());
        });
        openCashier(order());
        tap((*cashier).*fund.button);
        auto window = waitForCodeWindow();
        ASSERT_TRUE(window);
        enterCode(*window, "000000");
        ASSERT_TRUE(waitUntil([&] { return statusText(*window) == "验证码错误"; }));
        EXPECT_EQ(text((*cashier).*fund.deduction), fund.reset);

        for (int digit = 0; digit < 6; ++digit)
            window->valid->passWordView.lock()->deleteBackward();
        enterCode(*window, "123456");
        ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
        EXPECT_EQ(lastBalanceValue("payCode"), "123456");
        EXPECT_EQ(lastBalanceValue(fund.flag), "1");
        EXPECT_EQ(text((*cashier).*fund.deduction), fund.applied);
        EXPECT_TRUE(selected((*cashier).*fund.button));
        EXPECT_TRUE(window->isHidden());
        EXPECT_EQ(reports, (std::vector<bool> { true }));
    }
}

// Tests the binding prompt of a user with neither a phone nor WeChat: declining takes the fund
// back; going to bind opens the user-centre page over HTTPS and takes the fund back too (nothing
// was verified, so nothing is deducted); no code window.
TEST_F(CashierVerificationTests, UnboundUserIsAskedToBind)
{
    openCashier(order({ { "isBindMobile", false }, { "isBindWechat", false } }));
    std::string message;
    then([&] {
        message = frontWindow()->alert->messageLabel.lock()->text();
        tapCancel()();
    });
    tap(cashier->useMoneyButton);
    EXPECT_EQ(message, "还未绑定手机和微信");
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");

    then(tapDone());
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥100.00");
    EXPECT_FALSE(selected(cashier->useMoneyButton));
    EXPECT_EQ(UIApplication::shared().openedURLs(),
        (std::vector<std::string> { "https://" + server.baseURL().substr(std::string("http://").size()) + "/BindMobile.aspx" }));
    settle();
    EXPECT_FALSE(codeWindow());
    EXPECT_TRUE(server.requests().empty() || server.requestsTo(smsCodePath).empty());
}

// Tests the fingerprint paths: a verified fingerprint pays with mode "8" and turns the fund on;
// a failed one falls back to the code window without the binding check; cancelling takes the
// fund back; a machine without a sensor goes to the code window; once verified by fingerprint,
// the other fund pays at once.
TEST_F(CashierVerificationTests, FingerprintPaths)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-500005, "验证通过")));
    sdks->fingerprint->canEvaluate = true;
    openCashier(order({ { "isFinger", true }, { "isBindMobile", false }, { "isBindWechat", false } }));

    sdks->fingerprint->queueResults({ FingerprintErrorAuthenticationFailed });
    tap(cashier->useMoneyButton);
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "a failed fingerprint offers the code even without a binding";
    window->close();
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");

    then([&] {
        driver->layout();
        EXPECT_TRUE(driver->tap(*driver->find<MMTouchIdWindow>()->touchIdView->cancelButton.lock()));
    });
    sdks->fingerprint->queueResults({ FingerprintErrorUserCancel });
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    EXPECT_FALSE(selected(cashier->useMoneyButton));

    sdks->fingerprint->queueResults({ FingerprintErrorNone });
    tap(cashier->useMoneyButton);
    EXPECT_TRUE(selected(cashier->useMoneyButton));
    ASSERT_TRUE(waitForRequestsTo(balancePath, 1));
    EXPECT_EQ(lastBalanceValue("vMode"), "8");
    settle();
    EXPECT_TRUE(cashier->viewModel->isCheckTouchId);
    EXPECT_FALSE(cashier->viewModel->isVer);

    tap(cashier->useKzuanButton);
    EXPECT_TRUE(selected(cashier->useKzuanButton));
    ASSERT_TRUE(waitForRequestsTo(balancePath, 2));
    EXPECT_EQ(lastBalanceValue("vMode"), "8");
    EXPECT_EQ(sdks->log->callsStartingWith("fingerprint.evaluate").size(), 3u);

    sdks->fingerprint->canEvaluate = false;
    openCashier(order({ { "isFinger", true } }));
    tap(cashier->useMoneyButton);
    EXPECT_TRUE(waitForCodeWindow());
}

} // namespace
