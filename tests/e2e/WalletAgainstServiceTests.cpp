#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewController.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewModel.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListScrollView.h"
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListTableView.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/foundation/Settings.h"
#include "platform/net/HTTPClient.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/sdk/desktop/HeadlessDesktopPrompt.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "tests/e2e/EndToEndTestCase.h"

namespace {

class WalletAgainstServiceTests : public EndToEndTestCase {
protected:
    bool tap(const std::weak_ptr<UIButton>& button)
    {
        driver->layout();
        auto shown = button.lock();
        return shown && driver->tap(*shown);
    }
    bool tapMenuRow(MMMyMoneyViewController& wallet, int row)
    {
        driver->layout();
        auto cell = wallet.tableView->cellForRowAtIndexPath(IndexPath::forRow(row, 0));
        return cell && driver->tap(*cell);
    }
    bool type(const std::weak_ptr<UITextField>& field, const std::string& text)
    {
        auto shown = field.lock();
        return shown && driver->tap(*shown) && driver->typeText(*shown, text);
    }
    std::string balanceShown(const MMMyMoneyViewController& wallet) const
    {
        return wallet.headerView->balanceLabel.lock()->text();
    }
    void backTo(const std::shared_ptr<UIViewController>& screen)
    {
        visibleNavigationController()->popToViewController(screen, false);
        pump();
    }
};

// Tests the wallet against the demo service: a top-up of 100 yuan paid through Alipay (the test
// plays the payment service's report), a bank card bound with the SMS code the service logs, a
// withdrawal of 100 yuan to it, and both in the fund records; the balance follows each step.
TEST_F(WalletAgainstServiceTests, TopUpBindACardWithdrawAndFindThemInTheRecords)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    sdks->alipay->answersThroughCallback = false;
    showScreen(std::make_shared<UIViewController>());
    auto wallet = std::make_shared<MMMyMoneyViewController>();
    visibleNavigationController()->pushViewController(wallet, false);
    ASSERT_TRUE(waitUntil([&] { return balanceShown(*wallet) == "¥1234.50"; }, replyTimeout)) << balanceShown(*wallet);

    // Top-up: 100 yuan through Alipay.
    ASSERT_TRUE(tapMenuRow(*wallet, 0));
    auto recharge = waitForScreen<KSMMRechargeViewController>();
    ASSERT_TRUE(recharge);
    ASSERT_TRUE(tap(recharge->b100));
    driver->layout();
    ASSERT_TRUE(driver->tap(*recharge->alipayView.lock()));
    ASSERT_TRUE(waitUntil([&] { return !sdks->log->callsStartingWith("alipay.payOrder").empty(); }, replyTimeout));
    ASSERT_TRUE(reportPaid(sdks->log->callsStartingWith("alipay.payOrder").front()));
    KSMMApp::shared().AliPayCallBack(AlipaySDK::result(AlipaySDK::statusPaid));
    ASSERT_TRUE(waitForScreen<MMMyMoneyViewController>());
    ASSERT_TRUE(waitUntil([&] { return balanceShown(*wallet) == "¥1334.50"; }, replyTimeout)) << balanceShown(*wallet);

    // A bank card, first bound with a code.
    ASSERT_TRUE(tapMenuRow(*wallet, 5));
    auto accounts = waitForScreen<KSMMUserInfoViewController>();
    ASSERT_TRUE(accounts);
    ASSERT_TRUE(waitUntil([&] { return !accounts->bindInfo.isNull() && !visibleLoadingText(); }, replyTimeout));
    ASSERT_TRUE(type(accounts->userNameTextField, "王小明"));
    ASSERT_TRUE(type(accounts->userIdTextField, "11010119900101123X"));
    ASSERT_TRUE(type(accounts->cardNumberTextField, "6217000011112222"));
    ASSERT_TRUE(tap(accounts->cardAddressButton));
    std::shared_ptr<KSMMUserIInfoChooseBankView> chooser;
    ASSERT_TRUE(waitUntil([&] {
        chooser = accounts->bankView;
        return chooser && chooser->tableView->numberOfRowsInSection(0) > 2;
    }, replyTimeout));
    driver->layout();
    ASSERT_TRUE(driver->tap(*chooser->tableView->cellForRowAtIndexPath(IndexPath::forRow(2, 0))));
    chooser.reset();
    ASSERT_EQ(accounts->bankId, "3");
    ASSERT_TRUE(tap(accounts->updateButton));
    auto window = waitForCodeWindow();
    ASSERT_TRUE(window) << "the code window did not open";
    ASSERT_TRUE(enterLoggedCode(*window));
    ASSERT_TRUE(waitUntil([&] { return accounts->isUpdate.value(); }, replyTimeout))
        << window->valid->validStatusLabel.lock()->text();
    EXPECT_TRUE(window->isHidden());

    // A withdrawal of 100 yuan to the card.
    backTo(wallet);
    ASSERT_TRUE(tapMenuRow(*wallet, 1));
    auto withdrawal = waitForScreen<KSMMWithDrawalViewController>();
    ASSERT_TRUE(withdrawal);
    ASSERT_TRUE(waitUntil([&] { return withdrawal->isCard; }, replyTimeout));
    EXPECT_EQ(withdrawal->cardNumberLabel.lock()->text(), "6217****2222");
    EXPECT_EQ(withdrawal->useMoneyLabel.lock()->text(), "1334.50元");
    ASSERT_TRUE(type(withdrawal->cardMoneyTextField, "100"));
    withdrawal->view()->endEditing(true);
    ASSERT_TRUE(waitUntil([&] { return withdrawal->sxMoneyLabel.lock()->text() == "2.00元"; }, replyTimeout))
        << withdrawal->sxMoneyLabel.lock()->text();
    ASSERT_TRUE(tap(withdrawal->doneButton));
    auto detail = waitForScreen<MMWDDetailViewController>();
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] { return detail->wdMoneyLabel.lock()->text() == "100.00元"; }, replyTimeout));
    EXPECT_EQ(detail->bandNameLabel.lock()->text(), "中国银行");
    const std::string tradeNo = detail->viewModel->tradeNo.value();

    // Both in the fund records, and the balance lower by the withdrawal.
    ASSERT_TRUE(tap(detail->submitButton));
    auto records = waitForScreen<MMMoneyListViewController>();
    ASSERT_TRUE(records);
    auto& all = *records->scrollView->tables.at(0);
    ASSERT_TRUE(waitUntil([&] { return all.data.count() >= 2; }, replyTimeout));
    EXPECT_EQ(all.data[0]["tradeNo"].stringValue(), tradeNo);
    EXPECT_EQ(all.data[0]["money"].stringValue(), "100.00");
    EXPECT_EQ(all.data[1]["typeName"].stringValue(), "账户充值");
    EXPECT_EQ(all.data[1]["money"].stringValue(), "100.00");
    backTo(wallet);
    ASSERT_TRUE(waitUntil([&] { return balanceShown(*wallet) == "¥1234.50"; }, replyTimeout)) << balanceShown(*wallet);
}

// Tests the fingerprint row: the settings the demo service writes say the desktop offers its
// fingerprint stand-in (a dialog), so with the desktop stand-ins installed from them, as the
// program does at start, the wallet lists 指纹支付.
TEST_F(WalletAgainstServiceTests, DemoSettingsOfferFingerprintPayment)
{
    ASSERT_NO_FATAL_FAILURE(startServiceAsDemoUser());
    ASSERT_EQ(Settings::shared().fingerprintAvailable(), "true");
    installDesktopSDKs({ std::make_shared<HeadlessDesktopPrompt>(), applicationDelegateURLEntry(),
        Settings::shared().fingerprintAvailable() == "true" });
    showScreen(std::make_shared<UIViewController>());
    auto wallet = std::make_shared<MMMyMoneyViewController>();
    visibleNavigationController()->pushViewController(wallet, false);
    pump();
    ASSERT_FALSE(wallet->tableView->datas.empty());
    EXPECT_EQ(wallet->tableView->datas.back(), "指纹支付");
}

} // namespace
