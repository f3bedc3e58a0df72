#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Accound/MMTouchIdViewController.h"
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableView.h"
#include "app/Class/Me/MyMoney/MMMyMoneyTableViewCell.h"
#include "app/Class/Me/MyMoney/MMMyMoneyViewModel.h"
#include "app/Class/Me/MyMoney/MoneyList/Controller/MMMoneyListViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Class/Me/Release/MMReleaseViewModel.h"
#include "platform/ui/UINavigationBar.h"
#include "tests/app/WalletTestCase.h"

namespace {

class WalletTests : public WalletTestCase {
protected:
    void SetUp() override
    {
        WalletTestCase::SetUp();
        routeData(bindInfoPath, bindInfo);
        routeData(fingerprintPath, false);
        sdks->fingerprint->canEvaluate = false;
    }

    std::shared_ptr<MMMyMoneyViewController> openWallet()
    {
        wallet = push(std::make_shared<MMMyMoneyViewController>());
        return wallet;
    }

    std::vector<std::string> rowTitles()
    {
        std::vector<std::string> titles;
        auto& table = *wallet->tableView;
        driver->layout();
        for (int row = 0; row < table.numberOfRowsInSection(0); ++row) {
            table.scrollToRowAtIndexPath(IndexPath::forRow(row, 0), UITableViewScrollPosition::None, false);
            pump();
            auto cell = std::dynamic_pointer_cast<MMMyMoneyTableViewCell>(table.cellForRowAtIndexPath(IndexPath::forRow(row, 0)));
            std::string shown = cell ? text(cell->titleLabel) : "?";
            if (cell && !hidden(cell->descriptLabel))
                shown += " " + text(cell->descriptLabel);
            titles.push_back(shown);
        }
        return titles;
    }

    // Taps a menu row and returns the screen on top afterwards (the wallet when nothing opened).
    std::shared_ptr<UIViewController> tapMenuRow(int row)
    {
        EXPECT_TRUE(tapRow(*wallet->tableView, row));
        settle();
        return topScreen();
    }

    void popToWallet()
    {
        visibleNavigationController()->popToViewController(wallet, false);
        pump();
        settle();
    }

    JSON bindInfo = JSON::object({ { "mobile", "138****5678" }, { "weChatNick", "小明" }, { "isBindMobile", true },
        { "isBindWeChat", false } });
    std::shared_ptr<MMMyMoneyViewController> wallet;
};

// Tests the header: the four figures follow the session as they change, in yuan with two decimals
// rounded once from the exact amount (half a cent shows as a cent), the points as a whole number;
// each appearance asks for the user information again.
TEST_F(WalletTests, HeaderShowsTheSessionsFigures)
{
    routeFailure(userInfoPath, "服务繁忙");
    openWallet();
    EXPECT_EQ(wallet->title(), "我的资金");
    EXPECT_EQ(server.requestsTo(userInfoPath).size(), 1u);
    auto& session = KSMMApp::shared();
    const auto& header = *wallet->headerView;
    struct Case {
        const char* money;
        const char* total;
        std::int64_t points;
        const char* deposit;
        std::vector<std::string> shown;
    };
    const Case cases[] {
        { "1234.5", "0", 15, "0.006", { "¥1234.50", "¥0.00", "15", "¥0.01" } },
        { "0.005", "99999.994", 0, "0.004", { "¥0.01", "¥99999.99", "0", "¥0.00" } },
    };
    for (const auto& testCase : cases) {
        session.money.setValue(*Decimal::parse(testCase.money));
        session.totalMoney.setValue(*Decimal::parse(testCase.total));
        session.KZuan.setValue(testCase.points);
        session.deposit.setValue(*Decimal::parse(testCase.deposit));
        EXPECT_EQ((std::vector<std::string> { text(header.balanceLabel), text(header.moneyNumberLabel),
                      text(header.KZuanLabel), text(header.depositMoneyLabel) }),
            testCase.shown);
    }

    routeData(userInfoPath, userInformation());
    tapMenuRow(2);
    popToWallet();
    EXPECT_EQ(server.requestsTo(userInfoPath).size(), 2u);
    EXPECT_EQ(text(header.balanceLabel), "¥1234.50");
    EXPECT_EQ(text(header.moneyNumberLabel), "¥1300.00");
    EXPECT_EQ(text(header.KZuanLabel), "88");
}

// Tests the menu without a fingerprint sensor: seven rows, none with a description, each opening
// its screen; the account pages get the binding the wallet asked for once, the Alipay row with
// its form; the navigation bar's hairline hides while the wallet shows and comes back behind it.
TEST_F(WalletTests, MenuRowsOpenTheirScreens)
{
    openWallet();
    EXPECT_EQ(rowTitles(),
        (std::vector<std::string> { "充值", "提现", "资金明细", "商品押金", "延时转款订单", "我的银行卡", "我的支付宝" }));
    ASSERT_EQ(server.requestsTo(bindInfoPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(bindInfoPath).front().method, "GET");
    auto hairline = visibleNavigationController()->navigationBar()->subviews().front()->subviews().front();
    EXPECT_TRUE(hairline->isHidden());

    using Check = std::function<bool(const std::shared_ptr<UIViewController>&)>;
    const std::vector<std::pair<int, Check>> rows {
        { 0, [](const auto& screen) { return std::dynamic_pointer_cast<KSMMRechargeViewController>(screen) != nullptr; } },
        { 1, [](const auto& screen) { return std::dynamic_pointer_cast<KSMMWithDrawalViewController>(screen) != nullptr; } },
        { 2, [](const auto& screen) { return std::dynamic_pointer_cast<MMMoneyListViewController>(screen) != nullptr; } },
        { 5, [this](const auto& screen) {
             auto page = std::dynamic_pointer_cast<KSMMUserInfoViewController>(screen);
             return page && page->isCard.value() && page->bindInfo == bindInfo;
         } },
        { 6, [this](const auto& screen) {
             auto page = std::dynamic_pointer_cast<KSMMUserInfoViewController>(screen);
             return page && !page->isCard.value() && page->bindInfo == bindInfo;
         } },
    };
    for (const auto& [row, opened] : rows) {
        EXPECT_TRUE(opened(tapMenuRow(row))) << "row " << row;
        EXPECT_FALSE(hairline->isHidden()) << "row " << row;
        popToWallet();
        EXPECT_TRUE(hairline->isHidden());
    }
    // The wallet asked once; each account page asks for itself.
    EXPECT_EQ(server.requestsTo(bindInfoPath).size(), 3u);
    EXPECT_EQ(server.requestsTo(fingerprintPath).size(), 1u + rows.size());
    // An index outside the menu does nothing.
    wallet->viewModel->handleMenuRow(8);
    EXPECT_EQ(topScreen(), wallet);
    // Leaving the wallet gives the screen below its hairline back.
    visibleNavigationController()->popViewControllerAnimated(false);
    pump();
    EXPECT_FALSE(hairline->isHidden());
}

// Tests the fingerprint row where the machine has a sensor: the eighth row says whether
// fingerprint payment is on after each appearance's reply, and opens the switch page with that
// state and the binding.
TEST_F(WalletTests, FingerprintRowFollowsTheServer)
{
    sdks->fingerprint->canEvaluate = true;
    openWallet();
    EXPECT_EQ(rowTitles().back(), "指纹支付 未开启指纹支付");
    routeData(fingerprintPath, true);
    auto page = std::dynamic_pointer_cast<MMTouchIdViewController>(tapMenuRow(MMMyMoneyTableView::fingerprintRow));
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isOpen);
    EXPECT_EQ(page->bindInfo, bindInfo);
    popToWallet();
    EXPECT_EQ(rowTitles().back(), "指纹支付 已开启指纹支付");
    EXPECT_TRUE(wallet->viewModel->isTouchId);
    // A failed question keeps the last answer.
    routeFailure(fingerprintPath, "服务繁忙");
    tapMenuRow(2);
    popToWallet();
    EXPECT_EQ(rowTitles().back(), "指纹支付 已开启指纹支付");
    page = std::dynamic_pointer_cast<MMTouchIdViewController>(tapMenuRow(MMMyMoneyTableView::fingerprintRow));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isOpen);
}

// Tests the two deposit rows: the first tap asks once (type 1 in the address and in the form), both
// alerts then use that reply with exact sums, the deposit one with two decimals and the delayed one
// in its shortest form; each confirm button opens its list, cancel leaves the wallet as it was.
TEST_F(WalletTests, DepositAlertsAskOnceAndOpenTheirLists)
{
    routeData(depositsPath, JSON::object({ { "交易中商品押金", 10 }, { "未交易商品押金", "2.345" }, { "延时转款订单金额", 100 } }));
    openWallet();
    answerNextConfirm(false);
    tapMenuRow(3);
    answerNextConfirm(true);
    auto listings = std::dynamic_pointer_cast<MMReleaseViewController>(tapMenuRow(3));
    ASSERT_TRUE(listings);
    // The listings acted on the opener's flag: only listings with a deposit are asked for.
    EXPECT_EQ(listings->viewModel->isIndemnity, 1);
    popToWallet();
    answerNextConfirm(true);
    auto orders = std::dynamic_pointer_cast<MMSellOrderViewController>(tapMenuRow(4));
    ASSERT_TRUE(orders);
    EXPECT_EQ(orders->viewModel->index.value(), 5);
    EXPECT_EQ(confirmWindows,
        (std::vector<std::string> { "您当前你的商品押金为12.35元|查看商品|取消", "您当前你的商品押金为12.35元|查看商品|取消",
            "您当前延时转款金额为100.0元|查看订单|取消" }));
    const auto requests = server.requestsTo(depositsPath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().queryValue("type"), "1");
    EXPECT_EQ(requests.front().formValue("type"), "1");
}

// Tests the texts of both alerts for a table of replies: missing keys count 0.
TEST_F(WalletTests, DepositTextsAreExact)
{
    struct Case {
        JSON reply;
        std::string deposit;
        std::string delay;
    };
    const Case cases[] {
        { JSON::object({}), "您当前你的商品押金为0.00元", "您当前延时转款金额为0.0元" },
        { JSON::object({ { "交易中商品押金", 12.5 }, { "延时转款订单金额", "3" } }), "您当前你的商品押金为12.50元",
            "您当前延时转款金额为3.0元" },
        { JSON::object({ { "未交易商品押金", "0.005" }, { "延时转款订单金额", "12.25" }, { "延时提现订单金额", 0.25 } }),
            "您当前你的商品押金为0.01元", "您当前延时转款金额为12.5元" },
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(MMMyMoneyViewModel::depositMessage(testCase.reply), testCase.deposit);
        EXPECT_EQ(MMMyMoneyViewModel::delayMessage(testCase.reply), testCase.delay);
    }
}

// Tests a failed deposit question: the HUD goes, the message shows, no alert; the next tap asks
// again and then shows the delayed-transfer alert.
TEST_F(WalletTests, FailedDepositQuestionAsksAgain)
{
    routeFailure(depositsPath, "押金查询失败");
    openWallet();
    tapMenuRow(4);
    EXPECT_EQ(takeToast(), "押金查询失败");
    EXPECT_FALSE(visibleLoadingText());
    EXPECT_TRUE(confirmWindows.empty());
    routeData(depositsPath, JSON::object({ { "延时提现订单金额", "7.1" } }));
    answerNextConfirm(false);
    tapMenuRow(4);
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { "您当前延时转款金额为7.1元|查看订单|取消" }));
    EXPECT_EQ(server.requestsTo(depositsPath).size(), 2u);
    EXPECT_EQ(topScreen(), wallet);
}

} // namespace
