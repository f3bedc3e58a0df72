#include <gtest/gtest.h>

#include "app/Class/Buy/Pay/PayAmounts.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "tests/app/CashierTestCase.h"

namespace {

Decimal money(const char* text)
{
    return *Decimal::parse(text);
}

// Tests the exact sums: the points a toggle takes (whole yuan, at most the user's), the balance
// it takes (what the points leave, at most the user's), and what is left to pay.
TEST(PayAmountsTests, Sums)
{
    EXPECT_EQ(PayAmounts::pointsToApply(money("12.50"), 100), 12);
    EXPECT_EQ(PayAmounts::pointsToApply(money("100.00"), 35), 35);
    EXPECT_EQ(PayAmounts::pointsToApply(money("0.99"), 35), 0);
    EXPECT_EQ(PayAmounts::balanceToApply(money("100.00"), 0, money("30.00")), money("30"));
    EXPECT_EQ(PayAmounts::balanceToApply(money("100.00"), 20, money("500.00")), money("80"));
    EXPECT_EQ(PayAmounts::balanceToApply(money("0.30"), 0, money("0.10")), money("0.1"));
    EXPECT_EQ(PayAmounts::amountLeft(money("0.30"), 0, money("0.10")), money("0.2")) << "no binary float";
    EXPECT_EQ(PayAmounts::amountLeft(money("12.50"), 12, Decimal()), money("0.5"));
    EXPECT_EQ(PayAmounts::deductionText(Decimal()), "-0.00");
    EXPECT_EQ(PayAmounts::priceText(money("0.005")), "¥0.01");
    EXPECT_EQ(PayAmounts::pointsValue(JSON("35")), 35);
    EXPECT_EQ(PayAmounts::pointsValue(JSON(12.9)), 12);
}

class CashierAmountsTests : public CashierTestCase {
protected:
    // The user counts as verified, and the server keeps the funds applied without paying yet.
    void SetUp() override
    {
        CashierTestCase::SetUp();
        server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-500005, "验证通过")));
    }
};

// Tests what the cashier shows of an order before anything is applied, for a user with and
// without points.
TEST_F(CashierAmountsTests, OrderAmountsShown)
{
    openCashier(order({ { "orderPrice", 99.5 }, { "userMoney", "1234.5" } }));
    EXPECT_EQ(cashier->title(), "收银台");
    EXPECT_EQ(text(cashier->moneyLabel), "¥99.50");
    EXPECT_EQ(text(cashier->myMoneyLabel), "1234.50元");
    EXPECT_EQ(text(cashier->kzuanLabel), "35K钻");
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥99.50");
    EXPECT_TRUE(cashier->useKZuanBackView.lock()->isHidden());
    EXPECT_EQ(cashier->useKZuanBackViewHeight.lock()->constant(), 0);
    EXPECT_EQ(cashier->useKZuanLineHeight.lock()->constant(), 0);
    EXPECT_FALSE(cashier->kzuanBackView.lock()->isHidden());

    openCashier(order({ { "userKZuan", 0 } }));
    EXPECT_TRUE(cashier->kzuanBackView.lock()->isHidden());
    EXPECT_EQ(cashier->kzuanBackViewHeight.lock()->constant(), 0);
}

// Tests the mixes of balance and points: the balance of a poorer user covers part of the order;
// a richer user's balance covers all of it and shrinks when points are added, grows back when they
// are taken off; each fund goes to the server at once as a balance payment with the flags of the
// amounts, and a tap on an applied fund takes it off without a request.
TEST_F(CashierAmountsTests, BalanceAndPointsMixes)
{
    openCashier(order({ { "isValid", true }, { "userMoney", "30.00" } }));
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥70.00");
    EXPECT_TRUE(selected(cashier->useMoneyButton)) << "a verified user's fund is on at once";
    ASSERT_TRUE(waitForRequestsTo(balancePath, 1));
    const auto first = server.requestsTo(balancePath).at(0);
    EXPECT_EQ(first.formValue("orderNo"), "610001");
    EXPECT_EQ(first.formValue("payCode"), "");
    EXPECT_EQ(first.formValue("useBalance"), "1");
    EXPECT_EQ(first.formValue("useKzuan"), "0");
    EXPECT_EQ(first.formValue("type"), "1");
    EXPECT_EQ(first.formValue("vMode"), "2");
    EXPECT_FALSE(codeWindow());

    openCashier(order({ { "isValid", true }, { "userMoney", "500.00" }, { "userKZuan", "20" } }));
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-100.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥0.00");
    tap(cashier->useKzuanButton);
    EXPECT_EQ(text(cashier->useKZuanLabel), "-20");
    EXPECT_FALSE(cashier->useKZuanBackView.lock()->isHidden());
    EXPECT_EQ(cashier->useKZuanBackViewHeight.lock()->constant(), 45);
    EXPECT_EQ(cashier->useKZuanLineHeight.lock()->constant(), 0.5);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-80.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥0.00");
    ASSERT_TRUE(waitForRequestsTo(balancePath, 3));
    EXPECT_EQ(server.requestsTo(balancePath).at(2).formValue("useKzuan"), "1");
    EXPECT_EQ(server.requestsTo(balancePath).at(2).formValue("useBalance"), "1");

    tap(cashier->useKzuanButton);
    EXPECT_FALSE(selected(cashier->useKzuanButton));
    EXPECT_EQ(text(cashier->userMoneyLabel), "-100.00");
    tap(cashier->useMoneyButton);
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥100.00");
    settle();
    EXPECT_EQ(server.requestsTo(balancePath).size(), 3u);

    openCashier(order({ { "isValid", true }, { "orderPrice", "12.50" }, { "userKZuan", 100 } }));
    tap(cashier->useKzuanButton);
    EXPECT_EQ(text(cashier->useKZuanLabel), "-12");
    EXPECT_EQ(text(cashier->usePayMoneyLabel), "¥0.50");
}

// Tests that a balance under one cent changes nothing and sends nothing.
TEST_F(CashierAmountsTests, BalanceUnderOneCentDoesNothing)
{
    openCashier(order({ { "isValid", true }, { "userMoney", "0.005" } }));
    tap(cashier->useMoneyButton);
    EXPECT_FALSE(selected(cashier->useMoneyButton));
    EXPECT_EQ(text(cashier->userMoneyLabel), "-0.00");
    settle();
    EXPECT_TRUE(server.requestsTo(balancePath).empty());
}

// Tests the balance payment of a verified user by each answer of the server: -500005 keeps the
// fund on; success pays the order; another status or no reply turns the fund off again and says
// why; the customer-service statuses offer the chat and turn the fund off.
TEST_F(CashierAmountsTests, VerifiedPaymentByStatus)
{
    openCashier(order({ { "isValid", true } }));
    tap(cashier->useMoneyButton);
    ASSERT_TRUE(waitForRequestsTo(balancePath, 1));
    settle();
    EXPECT_TRUE(selected(cashier->useMoneyButton));
    EXPECT_EQ(text(cashier->userMoneyLabel), "-30.00");
    EXPECT_TRUE(cashier->viewModel->isVer);
    EXPECT_FALSE(cashier->viewModel->isPay);

    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-300, "余额不足")));
    tap(cashier->useKzuanButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "余额不足");
    EXPECT_FALSE(selected(cashier->useKzuanButton));
    EXPECT_EQ(text(cashier->useKZuanLabel), "-0");
    EXPECT_TRUE(selected(cashier->useMoneyButton)) << "the other fund stays";
    advance(2);

    server.route(balancePath, StubReply::dropped());
    tap(cashier->useKzuanButton);
    ASSERT_TRUE(waitUntil([&] { return visibleToastText().has_value(); }));
    EXPECT_EQ(visibleToastText(), "请求失败，稍后再试");
    EXPECT_FALSE(selected(cashier->useKzuanButton));
    advance(2);

    server.route(balancePath, StubReply::json(CanonicalReplies::failureEnvelope(-200015, "账户异常")));
    std::string offered;
    then([&] {
        offered = frontWindow()->alert->messageLabel.lock()->text();
        tapCancel()();
    });
    tap(cashier->useKzuanButton);
    ASSERT_TRUE(waitUntil([&] { return !offered.empty(); }));
    EXPECT_EQ(offered, "账户异常");
    EXPECT_FALSE(selected(cashier->useKzuanButton));
    EXPECT_EQ(topScreen(), cashier);

    server.route(balancePath, StubReply::json(CanonicalReplies::okEnvelope()));
    tap(cashier->useKzuanButton);
    ASSERT_TRUE(waitUntil([&] { return resultPage() != nullptr; }));
    EXPECT_TRUE(cashier->viewModel->isPay);
    EXPECT_EQ(reports, (std::vector<bool> { true }));
}

} // namespace
