#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Me/MyMoney/KSMMUpdateAlipayViewController.h"
#include "app/Class/Me/MyMoney/KSMMUpdateCardInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/PayoutAccounts.h"
#include "app/Expand/MMMenuButton.h"
#include "tests/app/WalletTestCase.h"

namespace {

class WithdrawalTests : public WalletTestCase {
protected:
    static constexpr const char* infoPath = "/api/UserCenter/WithdrawApplyInfo";
    static constexpr const char* chargePath = "/api/UserCenter/WithdrawCharge";
    static constexpr const char* applyPath = "/api/UserCenter/WithdrawApply";

    void SetUp() override
    {
        WalletTestCase::SetUp();
        routeData(chargePath, JSON::object({ { "payServer", 2 }, { "factMonery", "98.005" } }));
        routeData(applyPath, "TX9");
    }

    static JSON cardRow() { return JSON::object({ { "type", 2 }, { "accountNumberM", "6222****1234" }, { "typeName", "中国银行" } }); }
    static JSON alipayRow() { return JSON::object({ { "type", 1 }, { "accountNumberM", "ab***@x.com" } }); }
    static JSON information(const JSON& accounts, const std::string& balance = "1234.5")
    {
        return JSON::object({ { "accountName", "王小明" }, { "money", balance }, { "bankId", "3" }, { "accountList", accounts },
            { "bankChargeList", JSON::array({ JSON::object({ { "bankId", 9 }, { "interBankTime", 30 } }),
                                    JSON::object({ { "bankId", "3" }, { "interBankTime", 120 } }),
                                    JSON::object({ { "bankId", 5 }, { "interBankTime", 60 } }) }) } });
    }

    std::shared_ptr<KSMMWithDrawalViewController> openWithdrawal(const JSON& info)
    {
        routeData(infoPath, info);
        screen = push(std::make_shared<KSMMWithDrawalViewController>());
        return screen;
    }

    // Types an amount into the visible panel's field and leaves it, as the user does.
    void enterAmount(const std::string& amount)
    {
        const bool alipay = hidden(screen->carBackView);
        auto field = (alipay ? screen->alipayMoneyTextField : screen->cardMoneyTextField).lock();
        ASSERT_TRUE(field);
        field->setText("");
        ASSERT_TRUE(driver->tap(*field));
        if (!amount.empty()) {
            ASSERT_TRUE(driver->typeText(*field, amount));
        }
        screen->view()->endEditing(true);
        settle();
    }
    std::string submit()
    {
        tap(screen->doneButton);
        settle();
        return takeToast();
    }
    std::vector<std::string> chargeRequests() const
    {
        std::vector<std::string> sent;
        for (const auto& request : server.requestsTo(chargePath))
            sent.push_back(request.formValue("money").value_or("?") + " " + request.formValue("toAccountTime").value_or("?")
                + " " + request.formValue("withdrawTo").value_or("?"));
        return sent;
    }
    bool cardPanelShown() const { return !hidden(screen->carBackView) && hidden(screen->alipayBackView); }

    std::shared_ptr<KSMMWithDrawalViewController> screen;
};

// Tests the arrival-time texts: whole hours from 60 minutes on, minutes otherwise.
TEST_F(WithdrawalTests, ArrivalTimeTexts)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases { { 30, "30分钟内" }, { 59, "59分钟内" },
        { 60, "1小时内" }, { 90, "90分钟内" }, { 120, "2小时内" }, { 0, "0分钟内" } };
    for (const auto& [minutes, shown] : cases)
        EXPECT_EQ(arrivalTimeText(minutes), shown);
}

// Tests the information with both accounts bound: names, the exact balance, the card panel with the
// last bank row's arrival time and the Alipay panel with its own; right after appearing the fee
// labels read "0.00", once the panel is set with no amount "0.00元" and nothing is asked.
TEST_F(WithdrawalTests, InformationFillsBothPanels)
{
    server.route(infoPath, StubReply::json(CanonicalReplies::okEnvelope(information(JSON::array({ cardRow(), alipayRow() })))).after(1));
    screen = push(std::make_shared<KSMMWithDrawalViewController>());
    EXPECT_EQ(screen->title(), "提现");
    EXPECT_EQ(text(screen->sxMoneyLabel), "0.00");
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    advance(1.1);
    settle();
    EXPECT_EQ(text(screen->cardNameLabel), "王小明");
    EXPECT_EQ(text(screen->alipayNameLabel), "王小明");
    EXPECT_EQ(text(screen->useMoneyLabel), "1234.50元");
    EXPECT_EQ(text(screen->cardNumberLabel), "6222****1234");
    EXPECT_EQ(text(screen->cardBankNameLabel), "中国银行");
    EXPECT_EQ(text(screen->alipayNumberLabel), "ab***@x.com");
    EXPECT_TRUE(cardPanelShown());
    EXPECT_FALSE(screen->cardMenuButton.lock()->isEnabled());
    EXPECT_EQ(title(screen->afterButton), "1小时内");
    EXPECT_EQ(text(screen->sxMoneyLabel), "0.00元");
    EXPECT_EQ(text(screen->sjMoneyLabel), "0.00元");
    tap(screen->alipayMenuButton);
    EXPECT_FALSE(cardPanelShown());
    EXPECT_TRUE(screen->cardMenuButton.lock()->isEnabled());
    EXPECT_EQ(title(screen->afterButton), "30分钟内");
    EXPECT_TRUE(server.requestsTo(chargePath).empty());
}

// Tests the bound accounts: only rows with an account number count ("type" only as a number), the
// Alipay panel opens when only Alipay is bound, and the card tab then offers to complete the card,
// whose "去完善" opens the binding on its card panel.
TEST_F(WithdrawalTests, MissingCardLeadsToTheBinding)
{
    JSON emptyCard = cardRow();
    emptyCard.set("accountNumberM", "");
    JSON textType = cardRow();
    textType.set("type", "2");
    openWithdrawal(information(JSON::array({ emptyCard, alipayRow(), textType })));
    EXPECT_FALSE(screen->isCard);
    EXPECT_TRUE(screen->isAlipay);
    EXPECT_FALSE(cardPanelShown());
    EXPECT_EQ(title(screen->afterButton), "30分钟内");

    answerNextConfirm(false);
    tap(screen->cardMenuButton);
    EXPECT_FALSE(cardPanelShown());
    answerNextConfirm(true);
    tap(screen->cardMenuButton);
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { "请完善您的银行账户信息|去完善|取消", "请完善您的银行账户信息|去完善|取消" }));
    auto binding = top<KSMMUserInfoViewController>();
    ASSERT_TRUE(binding);
    EXPECT_TRUE(binding->isCard.value());
}

// Tests the fee preview: typing alone asks nothing; leaving the field, the arrival choice and the
// tabs ask with the amount as the application sends it (two decimals), the arrival (2 unless the
// later arrival is chosen, and the immediate one shows as chosen until then) and the kind; the
// answer shows exactly; an answer to an older preview is dropped; a failure says why.
TEST_F(WithdrawalTests, FeePreview)
{
    openWithdrawal(information(JSON::array({ cardRow(), alipayRow() })));
    EXPECT_FALSE(screen->nowButton.lock()->isEnabled());
    EXPECT_EQ(screen->nowButton.lock()->backgroundColor(), KSMMWithDrawalViewController::arrivalChosenColor());
    EXPECT_TRUE(screen->afterButton.lock()->isEnabled());
    EXPECT_EQ(screen->afterButton.lock()->backgroundColor(), UIColor::white());
    auto field = screen->cardMoneyTextField.lock();
    ASSERT_TRUE(driver->tap(*field));
    ASSERT_TRUE(driver->typeText(*field, "100.5"));
    settle();
    EXPECT_TRUE(server.requestsTo(chargePath).empty());
    screen->view()->endEditing(true);
    settle();
    EXPECT_EQ(text(screen->sxMoneyLabel), "2.00元");
    EXPECT_EQ(text(screen->sjMoneyLabel), "98.01元");
    tap(screen->afterButton);
    settle();
    tap(screen->nowButton);
    settle();
    EXPECT_FALSE(screen->nowButton.lock()->isEnabled());
    EXPECT_TRUE(screen->afterButton.lock()->isEnabled());
    tap(screen->alipayMenuButton);
    settle();
    EXPECT_EQ(chargeRequests(), (std::vector<std::string> { "100.50 2 2", "100.50 1 2", "100.50 2 2" }));
    EXPECT_EQ(text(screen->sxMoneyLabel), "0.00元");

    server.route(chargePath, StubReply::json(CanonicalReplies::okEnvelope(JSON::object({ { "payServer", 9 } }))).after(2));
    enterAmount("300");
    routeData(chargePath, JSON::object({ { "payServer", 3 }, { "factMonery", 297 } }));
    tap(screen->afterButton);
    settle();
    advance(2.1);
    settle();
    EXPECT_EQ(text(screen->sxMoneyLabel), "3.00元");
    EXPECT_EQ(text(screen->sjMoneyLabel), "297.00元");
    EXPECT_EQ(chargeRequests().back(), "300.00 1 1");

    // "8." is applied for as 8.00 and previewed so; a text that is no amount goes as it is.
    enterAmount("8.");
    EXPECT_EQ(chargeRequests().back(), "8.00 1 1");
    screen->alipayMoneyTextField.lock()->setText(".");
    screen->requestWithdrawCharge();
    settle();
    EXPECT_EQ(chargeRequests().back(), ". 1 1");

    routeFailure(chargePath, "手续费查询失败");
    tap(screen->nowButton);
    settle();
    EXPECT_EQ(visibleToastText(), "手续费查询失败");
    EXPECT_EQ(text(screen->sxMoneyLabel), "3.00元");
}

// Tests the checks of the application in their order, each with its message and nothing sent.
TEST_F(WithdrawalTests, ApplicationChecks)
{
    openWithdrawal(information(JSON::array({ cardRow() }), "60000"));
    struct Case {
        std::string amount;
        std::string message;
    };
    const Case cases[] {
        { "", "请输入正确的金额" },
        { "7.99", "提现金额不能低于8元,不能大于50000元" },
        { "50000.01", "提现金额不能低于8元,不能大于50000元" },
    };
    for (const auto& testCase : cases) {
        enterAmount(testCase.amount);
        EXPECT_EQ(submit(), testCase.message) << testCase.amount;
    }
    tap(screen->cardAllButton);
    EXPECT_EQ(text(screen->cardMoneyTextField), "60000.00");
    EXPECT_EQ(submit(), "提现金额不能低于8元,不能大于50000元");
    EXPECT_TRUE(server.requestsTo(applyPath).empty());

    for (const std::string bound : { "8", "50000" }) {
        enterAmount(bound);
        submit();
        visibleNavigationController()->popToViewController(screen, false);
        pump();
        settle();
    }
    EXPECT_EQ(server.requestsTo(applyPath).size(), 2u);

    EXPECT_EQ(withdrawalAmountProblem("200", *Decimal::parse("100")), "请输入有效的金额");
    EXPECT_EQ(withdrawalAmountProblem("100", *Decimal::parse("100")), std::nullopt);
    EXPECT_EQ(withdrawalAmountProblem(" 100", *Decimal::parse("1000")), "请输入正确的金额");
}

// Tests the first check: without a bound card the card panel refuses to apply.
TEST_F(WithdrawalTests, ApplicationNeedsTheAccount)
{
    openWithdrawal(information(JSON::array()));
    EXPECT_TRUE(cardPanelShown());
    enterAmount("100");
    EXPECT_EQ(submit(), "请完善您的银行账户信息");
    EXPECT_TRUE(server.requestsTo(applyPath).empty());
}

// Tests the application: the kind and arrival as integers and the amount with two decimals; the
// detail opens with the trade number; a tap while it is on its way sends nothing; the next
// appearance empties the amount.
TEST_F(WithdrawalTests, ApplicationOpensTheDetail)
{
    server.route(applyPath, StubReply::json(CanonicalReplies::okEnvelope("TX9")).after(1));
    openWithdrawal(information(JSON::array({ cardRow(), alipayRow() })));
    tap(screen->alipayMenuButton);
    enterAmount("100.1");
    tap(screen->afterButton);
    tap(screen->doneButton);
    waitForRequests(applyPath, 1);
    screen->withDrawalButtonClick();
    advance(1.1);
    settle();
    const auto sent = server.requestsTo(applyPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().formValue("withdrawTo"), "1");
    EXPECT_EQ(sent.front().formValue("money"), "100.10");
    EXPECT_EQ(sent.front().formValue("toAccountTime"), "1");
    auto detail = top<MMWDDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->viewModel->tradeNo.value(), "TX9");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    settle();
    EXPECT_EQ(text(screen->alipayMoneyTextField), "");
    EXPECT_EQ(server.requestsTo(infoPath).size(), 2u);

    routeFailure(applyPath, "余额不足");
    enterAmount("20");
    EXPECT_EQ(submit(), "余额不足");
    EXPECT_EQ(text(screen->cardMoneyTextField), "20");
    EXPECT_EQ(topScreen(), screen);
}

// Tests status -32 of the information: the first time an alert with the server's message whose
// "去完善" opens the binding; the next appearance only a toast.
TEST_F(WithdrawalTests, IncompleteAccountAlertShowsOnce)
{
    server.route(infoPath, StubReply::json(CanonicalReplies::failureEnvelope(-32, "请先完善提现账户")));
    answerNextConfirm(true);
    screen = push(std::make_shared<KSMMWithDrawalViewController>());
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { "请先完善提现账户|去完善|取消" }));
    ASSERT_TRUE(top<KSMMUserInfoViewController>());
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    settle();
    EXPECT_EQ(visibleToastText(), "请先完善提现账户");
    EXPECT_EQ(confirmWindows.size(), 1u);
    EXPECT_TRUE(screen->isShow);
}

// Tests the edit buttons with accounts bound: the change screens get what the panels show and the
// card's bank key.
TEST_F(WithdrawalTests, EditButtonsOpenTheChangeScreens)
{
    openWithdrawal(information(JSON::array({ cardRow(), alipayRow() })));
    tap(screen->cardUpdateButton);
    auto cardChange = top<KSMMUpdateCardInfoViewController>();
    ASSERT_TRUE(cardChange);
    EXPECT_EQ(cardChange->userName, "王小明");
    EXPECT_EQ(cardChange->bankName, "中国银行");
    EXPECT_EQ(cardChange->bankCardNumber, "6222****1234");
    EXPECT_EQ(cardChange->bankId, "3");
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    settle();
    tap(screen->alipayMenuButton);
    tap(screen->alipayUpdateButton);
    auto alipayChange = top<KSMMUpdateAlipayViewController>();
    ASSERT_TRUE(alipayChange);
    EXPECT_EQ(alipayChange->number, "ab***@x.com");
    EXPECT_EQ(alipayChange->userName, "王小明");
}

} // namespace
