#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/MMUPayViewController.h"
#include "tests/app/CashierTestCase.h"

namespace {

class PointsCashierTests : public CashierTestCase {
protected:
    void SetUp() override
    {
        CashierTestCase::SetUp();
        server.route(balancePath, StubReply::json(CanonicalReplies::okEnvelope()));
    }
    std::shared_ptr<MMUPayViewController> openPointsCashier(std::initializer_list<std::pair<std::string, JSON>> changes = {})
    {
        auto opener = UIViewController::create();
        opener->setTitle("下单页");
        showScreen(opener);
        pointsCashier = MMUPayViewController::create();
        pointsCashier->model = order(changes);
        pointsCashier->model.set("kzuanPrice", "120");
        pointsCashier->model.set("isOnlyZuan", true);
        pointsCashier->type = "4";
        pointsCashier->callBack = [this](bool paid) { reports.push_back(paid); };
        visibleNavigationController()->pushViewController(pointsCashier, false);
        pump();
        return pointsCashier;
    }
    void pay() { tap(pointsCashier->payButton); }
    std::string lastBalanceValue(const char* name) const
    {
        return server.requestsTo(balancePath).back().formValue(name).value_or("<none>");
    }

    std::shared_ptr<MMUPayViewController> pointsCashier;
};

// Tests a verified user: the screen shows the price and the points, one payment of the whole order
// from the points goes out with the default way and no code, and the paid order tells the opener,
// opens the result and leaves the cashier out of the stack.
TEST_F(PointsCashierTests, VerifiedUserPaysAtOnce)
{
    openPointsCashier({ { "isValid", true }, { "defaultValidateWay", "2" } });
    EXPECT_EQ(pointsCashier->title(), "收银台");
    EXPECT_EQ(text(pointsCashier->payKzuanLabel), "120K钻");
    EXPECT_EQ(text(pointsCashier->myKzuanLabel), "35K钻");
    EXPECT_EQ(pointsCashier->payButton.lock()->layer().cornerRadius(), 3);
    pay();
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    const auto request = server.requestsTo(balancePath).at(0);
    EXPECT_EQ(request.formValue("vMode"), "2");
    EXPECT_EQ(request.formValue("payCode"), "");
    EXPECT_EQ(request.formValue("useBalance"), "0");
    EXPECT_EQ(request.formValue("useKzuan"), "1");
    EXPECT_EQ(request.formValue("type"), "4");
    EXPECT_FALSE(codeWindow());
    EXPECT_EQ(reports, (std::vector<bool> { true }));
    EXPECT_EQ(resultPage()->type, "4");
    pump();
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页", "支付结果" }));
}

// Tests the verification choices: without a usable sensor an unbound user gets the binding prompt
// and no code window; a bound user gets the code window, on WeChat when that is the default way;
// a verified fingerprint pays with mode "8".
TEST_F(PointsCashierTests, VerificationChoices)
{
    openPointsCashier({ { "isFinger", true }, { "isBindMobile", false }, { "isBindWechat", false } });
    then(tapCancel());
    pay();
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(codeWindow());

    openPointsCashier({ { "isFinger", true }, { "defaultValidateWay", 3 } });
    pay();
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->validType, MMValidWindow::weChatChannel);
    window->close();

    sdks->fingerprint->canEvaluate = true;
    sdks->fingerprint->queueResults({ FingerprintErrorNone });
    openPointsCashier({ { "isFinger", true } });
    pay();
    ASSERT_TRUE(waitForRequestsTo(balancePath, 1));
    EXPECT_EQ(lastBalanceValue("vMode"), "8");
}

// Tests the code window's failures: a wrong code (-500005 counts as one here) shows the server's
// message in red and keeps the window for a second code of the same order; a customer-service
// status offers the chat and then closes the window, leaving the order unpaid.
TEST_F(PointsCashierTests, CodeFailures)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-500005, "验证码错误")));
    openPointsCashier();
    pay();
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window);
    enterCode(*window, "123456");
    ASSERT_TRUE(waitUntil([&] { return statusText(*window) == "验证码错误"; }));
    EXPECT_FALSE(window->isHidden());
    window->valid->deleteButtonClick();
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-200006, "请联系客服")));
    then(tapCancel());
    enterCode(*window, "7");
    ASSERT_TRUE(waitUntil([&] { return window->isHidden(); }));
    EXPECT_EQ(server.requestsTo(balancePath).size(), 2u);
    EXPECT_EQ(lastBalanceValue("payCode"), "123457");
    EXPECT_EQ(lastBalanceValue("orderNo"), "610001");
    EXPECT_FALSE(pointsCashier->isPay);
    EXPECT_EQ(topScreen(), pointsCashier);
}

// Tests that a payment without a code window that fails is told as a toast, and that back without
// paying reports false and goes one level back.
TEST_F(PointsCashierTests, FailureWithoutWindowAndBack)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-300, "K钻不足")));
    openPointsCashier({ { "isValid", true } });
    pay();
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "K钻不足");

    pointsCashier->popBack();
    pump();
    EXPECT_EQ(reports, (std::vector<bool> { false }));
    EXPECT_EQ(navigationTitles(), (std::vector<std::string> { "下单页" }));
}

// Tests a double tap on the pay button: one payment goes out while it is on its way; once it has
// been answered (here refused) the button pays again.
TEST_F(PointsCashierTests, SecondTapWhilePayingSendsNothing)
{
    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-300, "K钻不足")).after(1));
    openPointsCashier({ { "isValid", true } });
    pay();
    pay();
    advance(1);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    pump();
    EXPECT_EQ(server.requestsTo(balancePath).size(), 1u);

    advance(2);
    pay();
    advance(1);
    EXPECT_TRUE(waitUntil([&] { return server.requestsTo(balancePath).size() == 2; }));
}

} // namespace
