#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Expand/MMColors.h"
#include "tests/app/WalletTestCase.h"

namespace {

class WithdrawalDetailTests : public WalletTestCase {
protected:
    static constexpr const char* detailPath = "/api/UserCenter/getTxInfo";
    static constexpr const char* editCardPath = "/api/UserCenter/EditBankCardNo";

    static JSON withdrawal(int status)
    {
        return JSON::object({ { "status", status }, { "addTime", "2018-02-05 10:00" }, { "timeStr", "2018-02-05 12:00" },
            { "completeTime", "2018-02-05 11:20" }, { "bankName", "中国银行" }, { "money", "100.00" },
            { "factxMoney", "98.00" }, { "chargeMoney", 2 }, { "ifShowImmeCharge", 0 }, { "immeCharge", 1.5 },
            { "reason", "风控审核" }, { "payTime", "2019-01-01 10:00" }, { "stateInfo", "提现已取消" },
            { "cancelReason", "账户信息有误" }, { "userName", "王小明" }, { "backAcc", "6222020200001234" } });
    }

    std::shared_ptr<MMWDDetailViewController> openDetail(const JSON& reply, const std::string& tradeNo = "TX1001")
    {
        routeData(detailPath, reply);
        detail = std::make_shared<MMWDDetailViewController>();
        detail->viewModel->tradeNo.accept(tradeNo);
        detail->viewModel->reloadCallBack = [this] { ++reloads; };
        return push(detail);
    }

    // Which parts show: steps, cancel panel, card panels, amounts, records button, resubmit button.
    std::string parts() const
    {
        std::string shown;
        for (const auto& [name, view] : std::vector<std::pair<std::string, std::weak_ptr<UIView>>> {
                 { "steps", detail->statusBackView }, { "cancel", detail->cancelBackView },
                 { "card", detail->editBackView }, { "cardAmounts", detail->ebackView }, { "amounts", detail->backView },
                 { "records", detail->submitButton }, { "resubmit", detail->esubmitButton } })
            if (!hidden(view))
                shown += (shown.empty() ? "" : " ") + name;
        return shown;
    }
    bool resultDone() const { return detail->l3.lock()->backgroundColor() == kThemeBlueColor(); }

    std::shared_ptr<MMWDDetailViewController> detail;
    int reloads = 0;
};

// Tests the parts each status shows, and the result step: done (blue, with the completion time and
// without the expected arrival) for status 1 only among the statuses with steps.
TEST_F(WithdrawalDetailTests, StatusMatrix)
{
    struct Case {
        JSON status;
        std::string parts;
    };
    const Case cases[] {
        { 0, "steps amounts records" },
        { 1, "steps amounts records" },
        { "2", "cancel amounts records" },
        { 3, "cancel amounts" },
        { 4, "amounts" },
        { -1, "amounts" },
        { 7, "amounts" },
        { "x", "steps amounts records" },
        { 5, "card cardAmounts resubmit" },
    };
    for (const auto& testCase : cases) {
        JSON reply = withdrawal(0);
        reply.set("status", testCase.status);
        openDetail(reply);
        EXPECT_EQ(parts(), testCase.parts) << testCase.status.dump();
        visibleNavigationController()->popViewControllerAnimated(false);
        pump();
    }

    openDetail(withdrawal(0));
    EXPECT_EQ(detail->title(), "提现详情");
    EXPECT_FALSE(resultDone());
    EXPECT_EQ(text(detail->wdTimeLabel), "预计2018-02-05 12:00到账");
    EXPECT_TRUE(hidden(detail->successTimeLabel));
    EXPECT_EQ(text(detail->timeLabel), "2018-02-05 10:00");
    EXPECT_EQ(text(detail->bandNameLabel), "中国银行");
    EXPECT_EQ(text(detail->wdMoneyLabel), "100.00元");
    EXPECT_EQ(text(detail->moneyLabel), "98.00元");
    EXPECT_EQ(text(detail->sjLabel), "2.00元");
    EXPECT_EQ(text(detail->orderNoLabel), "TX1001");

    JSON done = withdrawal(1);
    done.set("timeStr", "");
    done.set("ifShowImmeCharge", 1);
    detail->viewModel->data = done;
    detail->viewModel->applyTxInfo();
    EXPECT_TRUE(resultDone());
    EXPECT_EQ(text(detail->successTimeLabel), "2018-02-05 11:20");
    EXPECT_FALSE(hidden(detail->successTimeLabel));
    EXPECT_TRUE(hidden(detail->wdTimeLabel));
    EXPECT_EQ(text(detail->wdTimeLabel), "");
    EXPECT_EQ(text(detail->sjLabel), "3.50元");

    // A later reply starts from the grey step again.
    detail->viewModel->data = withdrawal(0);
    detail->viewModel->applyTxInfo();
    EXPECT_FALSE(resultDone());
}

// Tests the cancellation panel's texts: a delayed withdrawal says when it will be paid out, a
// cancelled one why, and keeps the fund records button.
TEST_F(WithdrawalDetailTests, CancelPanelTexts)
{
    openDetail(withdrawal(3));
    EXPECT_EQ(text(detail->cancelTitleLabel), "风控审核");
    EXPECT_EQ(text(detail->cancelDescLabel), "订单将于(2019-01-01 10:00)自动提现");
    detail->viewModel->data = withdrawal(2);
    detail->viewModel->applyTxInfo();
    EXPECT_EQ(text(detail->cancelTitleLabel), "提现已取消");
    EXPECT_EQ(text(detail->cancelDescLabel), "账户信息有误");
    tap(detail->submitButton);
    EXPECT_TRUE(top<MMMoneyListViewController>());
}

// Tests the refused card's panel: the name masked by characters (an empty name shows empty), the
// card's last four characters (all of a shorter one), the amounts and the trade number.
TEST_F(WithdrawalDetailTests, RefusedCardPanel)
{
    openDetail(withdrawal(5), "TX5");
    EXPECT_EQ(text(detail->nameLabel), "王**");
    EXPECT_EQ(text(detail->oldInfoLabel), "原提现银行卡中国银行尾号(1234)");
    EXPECT_EQ(text(detail->ewdMoneyLabel), "100.00元");
    EXPECT_EQ(text(detail->emoneyLabel), "98.00元");
    EXPECT_EQ(text(detail->esxLabel), "2.00元");
    EXPECT_EQ(text(detail->eorderNoLabel), "TX5");
    EXPECT_FALSE(hidden(detail->successTimeLabel));

    struct Case {
        std::string name;
        std::string masked;
    };
    for (const auto& testCase : { Case { "", "" }, Case { "李", "李" }, Case { "Ann", "A**" } })
        EXPECT_EQ(MMWDDetailViewModel::maskedName(testCase.name), testCase.masked);
    JSON shortCard = withdrawal(5);
    shortCard.set("backAcc", "12");
    EXPECT_EQ(MMWDDetailViewModel::refusedCardText(shortCard), "原提现银行卡中国银行尾号(12)");
}

// Tests sending the card again: a bank first, then more than ten characters; the send carries the
// trade number, card and bank, reloads the withdrawal and tells the opener once; the chooser opens
// the second time on the bank chosen the first time.
TEST_F(WithdrawalDetailTests, CardSentAgain)
{
    server.route(editCardPath, StubReply::json(CanonicalReplies::okEnvelope()).after(1));
    openDetail(withdrawal(5), "TX5");
    type(detail->cardNo, "62220202000012345");
    tap(detail->esubmitButton);
    EXPECT_EQ(takeToast(), "请选择银行");
    tap(detail->bandNameButton);
    chooseBank(1);
    EXPECT_FALSE(bankChooser());
    EXPECT_EQ(title(detail->bandNameButton), "中国农业银行");
    tap(detail->bandNameButton);
    ASSERT_TRUE(bankChooser());
    EXPECT_EQ(chooserRows(*bankChooser())[1], "中国农业银行 ✓");
    chooseBank(2);

    type(detail->cardNo, "1234567890");
    tap(detail->esubmitButton);
    EXPECT_EQ(takeToast(), "请输入正确的银行卡号");
    EXPECT_TRUE(server.requestsTo(editCardPath).empty());
    type(detail->cardNo, "12345678901");
    tap(detail->esubmitButton);
    waitForRequests(editCardPath, 1);
    // A second tap while the card is on its way sends nothing.
    detail->viewModel->editBankCardNo();
    routeData(detailPath, withdrawal(0));
    advance(1.1);
    settle();
    const auto sent = server.requestsTo(editCardPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().formValue("orderNo"), "TX5");
    EXPECT_EQ(sent.front().formValue("account"), "12345678901");
    EXPECT_EQ(sent.front().formValue("bankId"), "3");
    EXPECT_EQ(server.requestsTo(detailPath).size(), 2u);
    EXPECT_EQ(parts(), "steps amounts records");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(text(detail->cardNo), "12345678901");
}

// Tests a refused resubmission: its message, the card and bank kept.
TEST_F(WithdrawalDetailTests, CardRefusedAgain)
{
    routeFailure(editCardPath, "银行卡号有误");
    openDetail(withdrawal(5));
    tap(detail->bandNameButton);
    chooseBank(0);
    type(detail->cardNo, "62220202000012345");
    tap(detail->esubmitButton);
    waitForRequests(editCardPath, 1);
    settle();
    EXPECT_EQ(visibleToastText(), "银行卡号有误");
    EXPECT_EQ(text(detail->cardNo), "62220202000012345");
    EXPECT_EQ(detail->viewModel->bankId, "1");
    EXPECT_EQ(reloads, 0);
}

// Tests the request: the trade number percent-encoded in the address and as it is in the form; a
// new trade number loads again, and only the latest load's reply is shown.
TEST_F(WithdrawalDetailTests, LoadsByTradeNumber)
{
    openDetail(withdrawal(0), "TX 1&x=2");
    auto requests = server.requestsTo(detailPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().rawQuery, "tradeNo=TX%201%26x%3D2");
    EXPECT_EQ(requests.front().formValue("tradeNo"), "TX 1&x=2");

    server.route(detailPath, StubReply::json(CanonicalReplies::okEnvelope(withdrawal(3))).after(2));
    detail->viewModel->tradeNo.accept("TX2");
    routeData(detailPath, withdrawal(4));
    detail->viewModel->tradeNo.accept("TX3");
    waitForRequests(detailPath, 3);
    settle();
    advance(2.1);
    settle();
    EXPECT_EQ(parts(), "amounts");
    EXPECT_EQ(text(detail->orderNoLabel), "TX3");

    routeFailure(detailPath, "提现记录不存在");
    detail->viewModel->tradeNo.accept("TX3");
    waitForRequests(detailPath, 4);
    settle();
    EXPECT_EQ(visibleToastText(), "提现记录不存在");
    EXPECT_EQ(parts(), "amounts");
}

} // namespace
