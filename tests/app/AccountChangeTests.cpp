#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Me/MyMoney/KSMMUpdateAlipayViewController.h"
#include "app/Class/Me/MyMoney/KSMMUpdateCardInfoViewController.h"
#include "tests/app/WalletTestCase.h"

namespace {

class AccountChangeTests : public WalletTestCase {
protected:
    static constexpr const char* editPath = "/api/UserCenter/EditBankCard";

    void SetUp() override
    {
        WalletTestCase::SetUp();
        server.route(editPath, StubReply::json(CanonicalReplies::okEnvelope().set("msg", "修改成功")).after(1));
        auto withdrawal = UIViewController::create();
        withdrawal->setTitle(std::string("提现"));
        showOrigin();
        visibleNavigationController()->pushViewController(withdrawal, false);
        pump();
    }

    std::shared_ptr<KSMMUpdateCardInfoViewController> openCardChange()
    {
        auto screen = std::make_shared<KSMMUpdateCardInfoViewController>();
        screen->userName = "王小明";
        screen->bankName = "中国农业银行";
        screen->bankCardNumber = "6222****1234";
        screen->bankId = "2";
        return push(screen);
    }
    std::shared_ptr<KSMMUpdateAlipayViewController> openAlipayChange()
    {
        auto screen = std::make_shared<KSMMUpdateAlipayViewController>();
        screen->userName = "王小明";
        screen->number = "ab***@x.com";
        return push(screen);
    }

    // Taps save; returns the toast it brings at once, if any.
    std::string save(const std::weak_ptr<UIButton>& button)
    {
        tap(button);
        settle();
        return visibleToastText().value_or("");
    }
    // Lets the held reply of a change come and the screen go back.
    void answer()
    {
        advance(1.1);
        settle();
        advance(0.5);
    }
    std::vector<std::string> titles() const { return navigationTitles(); }
};

// Tests the card screen: it shows its inputs; an unchanged card, or the same bank picked again,
// goes back without a request; a new bank alone asks for the whole number again (the number shown
// is the server's display); a one-character number is refused.
TEST_F(AccountChangeTests, CardScreenSendsOnlyRealChanges)
{
    auto screen = openCardChange();
    EXPECT_EQ(screen->title(), "修改银行卡");
    EXPECT_EQ(text(screen->accountNameLabel), "王小明");
    EXPECT_EQ(title(screen->bankButton), "中国农业银行");
    EXPECT_EQ(text(screen->bankTextField), "6222****1234");
    tap(screen->bankButton);
    EXPECT_EQ(chooserRows(*bankChooser())[1], "中国农业银行 ✓");
    chooseBank(1);
    EXPECT_FALSE(bankChooser());
    save(screen->saveButton);
    EXPECT_EQ(titles(), (std::vector<std::string> { "我的KS", "提现" }));

    screen = openCardChange();
    tap(screen->bankButton);
    chooseBank(0);
    EXPECT_EQ(title(screen->bankButton), "中国工商银行");
    EXPECT_EQ(save(screen->saveButton), "请重新输入完整的银行卡号");
    advance(1.1);
    type(screen->bankTextField, "6");
    EXPECT_EQ(save(screen->saveButton), "请输入正确的银行卡号");
    EXPECT_TRUE(server.requestsTo(editPath).empty());
    EXPECT_EQ(topScreen(), screen);
}

// Tests a change that is sent: holder, new number and chosen bank; a second tap meanwhile sends
// nothing; the server's message shows and the screen goes back to the withdrawal.
TEST_F(AccountChangeTests, CardChangeIsSent)
{
    auto screen = openCardChange();
    tap(screen->bankButton);
    chooseBank(2);
    type(screen->bankTextField, "6217000011112222");
    tap(screen->saveButton);
    waitForRequests(editPath, 1);
    screen->saveButtonClick();
    EXPECT_EQ(visibleLoadingText(), "请稍等...");
    answer();
    const auto sent = server.requestsTo(editPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().formValue("withdrawTo"), "2");
    EXPECT_EQ(sent.front().formValue("accountName"), "王小明");
    EXPECT_EQ(sent.front().formValue("bankCardNumber"), "6217000011112222");
    EXPECT_EQ(sent.front().formValue("bankId"), "3");
    EXPECT_EQ(titles(), (std::vector<std::string> { "我的KS", "提现" }));
}

// Tests a refused change: the message, the screen and what was typed stay; the chooser closed
// without a choice keeps the bank.
TEST_F(AccountChangeTests, RefusedChangeStays)
{
    server.route(editPath, StubReply::json(CanonicalReplies::failureEnvelope(3, "银行卡号有误")));
    auto screen = openCardChange();
    tap(screen->bankButton);
    ASSERT_TRUE(bankChooser());
    bankChooser()->exitClick();
    EXPECT_FALSE(bankChooser());
    type(screen->bankTextField, "621700");
    tap(screen->saveButton);
    waitForRequests(editPath, 1);
    settle();
    EXPECT_EQ(visibleToastText(), "银行卡号有误");
    EXPECT_EQ(text(screen->bankTextField), "621700");
    EXPECT_EQ(server.requestsTo(editPath).front().formValue("bankId"), "2");
    EXPECT_EQ(topScreen(), screen);
}

// Tests the Alipay screen: the account as shown goes back without a request; a new one is sent
// with the holder and no bank; a one-character account is refused.
TEST_F(AccountChangeTests, AlipayChange)
{
    auto screen = openAlipayChange();
    EXPECT_EQ(screen->title(), "修改支付宝");
    EXPECT_EQ(text(screen->userNameLabel), "王小明");
    EXPECT_EQ(text(screen->alipayNumberTextField), "ab***@x.com");
    save(screen->saveButton);
    EXPECT_EQ(titles(), (std::vector<std::string> { "我的KS", "提现" }));
    EXPECT_TRUE(server.requestsTo(editPath).empty());

    screen = openAlipayChange();
    type(screen->alipayNumberTextField, "a");
    EXPECT_EQ(save(screen->saveButton), "请输入正确的支付宝账号");
    advance(1.1);
    type(screen->alipayNumberTextField, "new@x.com");
    save(screen->saveButton);
    answer();
    const auto sent = server.requestsTo(editPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().formValue("withdrawTo"), "1");
    EXPECT_EQ(sent.front().formValue("accountName"), "王小明");
    EXPECT_EQ(sent.front().formValue("bankCardNumber"), "new@x.com");
    EXPECT_EQ(sent.front().formValue("bankId"), "");
    EXPECT_EQ(titles(), (std::vector<std::string> { "我的KS", "提现" }));
}

} // namespace
