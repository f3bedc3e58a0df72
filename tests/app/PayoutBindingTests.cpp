#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/UIApplication.h"
#include "tests/app/WalletTestCase.h"

namespace {

class PayoutBindingTests : public WalletTestCase {
protected:
    static constexpr const char* infoPath = "/api/UserCenter/WithdrawApplyInfo";
    static constexpr const char* setPath = "/api/UserCenter/SetWithdrawInfo";
    static constexpr const char* editPath = "/api/UserCenter/EditBankCard";
    static constexpr const char* smsPath = "/api/User/sendPhoneCode";
    static constexpr const char* weChatPath = "/api/User/sendWechatCode";

    void SetUp() override
    {
        WalletTestCase::SetUp();
        routeData(infoPath, information(JSON::array()));
        routeData(bindInfoPath, binding(true, true));
        routeData(smsPath, JSON::null());
        routeData(weChatPath, JSON::null());
        routeData(setPath, JSON::null());
        server.route(editPath, StubReply::json(CanonicalReplies::okEnvelope().set("msg", "修改成功")));
    }
    void TearDown() override
    {
        for (const auto& shown : UIApplication::shared().windows())
            if (shown->windowLevel() >= UIWindowLevelAlert)
                shown->setHidden(true);
        WalletTestCase::TearDown();
    }

    static JSON binding(bool phone, bool weChat)
    {
        return JSON::object({ { "mobile", "138****5678" }, { "weChatNick", "小明" }, { "isBindMobile", phone },
            { "isBindWeChat", weChat } });
    }
    static JSON information(const JSON& accounts)
    {
        return JSON::object({ { "accountName", "王小明" }, { "idNo", "11010119900101123X" }, { "bankId", "2" },
            { "accountList", accounts } });
    }

    std::shared_ptr<KSMMUserInfoViewController> openAccounts(bool card = true)
    {
        screen = std::make_shared<KSMMUserInfoViewController>();
        if (!card)
            screen->isCard.setValue(false);
        return push(screen);
    }

    void fillCard(const std::string& name, const std::string& idNumber, const std::string& number, int bankRow)
    {
        type(screen->userNameTextField, name);
        type(screen->userIdTextField, idNumber);
        type(screen->cardNumberTextField, number);
        if (bankRow >= 0) {
            tap(screen->cardAddressButton);
            chooseBank(bankRow);
        }
    }
    // Taps a save button; returns the toast it brings, then lets the toast go.
    std::string save(const std::weak_ptr<UIButton>& button)
    {
        tap(button);
        settle();
        return takeToast();
    }

    std::shared_ptr<MMValidWindow> codeWindow() const
    {
        for (const auto& shown : UIApplication::shared().windows())
            if (auto window = std::dynamic_pointer_cast<MMValidWindow>(shown); window && !window->isHidden())
                return window;
        return nullptr;
    }
    static void enterCode(MMValidWindow& window, const std::string& code)
    {
        for (const char digit : code)
            window.valid->passWordView.lock()->insertText(std::string(1, digit));
    }
    static std::string statusText(const MMValidWindow& window) { return window.valid->validStatusLabel.lock()->text(); }
    bool locked(const std::weak_ptr<UITextField>& field) const { return !field.lock()->isEnabled(); }

    std::shared_ptr<KSMMUserInfoViewController> screen;
};

// Tests a user without accounts: the panel the opener chose, its title, editable fields and the
// save titles of the interface file; the tabs switch panels and keep what was typed.
TEST_F(PayoutBindingTests, FirstBindingPanels)
{
    openAccounts(false);
    EXPECT_EQ(screen->title(), "我的支付宝");
    EXPECT_TRUE(hidden(screen->cardBackView));
    EXPECT_FALSE(hidden(screen->alipayBackView));
    EXPECT_FALSE(screen->isUpdate.value());
    EXPECT_EQ(title(screen->alipayUpdateButton), "确认绑定");
    type(screen->aliUserNameTextField, "李四");
    tap(screen->cardMenuButton);
    EXPECT_EQ(screen->title(), "我的银行卡");
    EXPECT_FALSE(hidden(screen->cardBackView));
    EXPECT_FALSE(hidden(screen->updateButton));
    EXPECT_TRUE(hidden(screen->alipayUpdateButton));
    EXPECT_FALSE(screen->cardMenuButton.lock()->isEnabled());
    EXPECT_FALSE(locked(screen->userNameTextField));
    tap(screen->alipauMenuButton);
    EXPECT_EQ(text(screen->aliUserNameTextField), "李四");
}

// Tests the first-binding checks in their order, the ID-number rule and the refusal without a way
// to receive a code (nothing sent, whichever answer).
TEST_F(PayoutBindingTests, FirstBindingChecks)
{
    openAccounts();
    struct Case {
        std::string name;
        std::string idNumber;
        std::string number;
        int bankRow;
        std::string message;
    };
    const Case cases[] {
        { "王", "110101199001011234", "6222", 0, "请输入正确的姓名" },
        { "王五", "", "6222", -1, "请输入正确的身份证号" },
        { "王五", "1101011990010112", "6222", -1, "请输入正确的身份证号" },
        { "王五", "110101199001011234", "6", -1, "请输入正确的银行卡号" },
    };
    for (const auto& testCase : cases) {
        fillCard(testCase.name, testCase.idNumber, testCase.number, testCase.bankRow);
        EXPECT_EQ(save(screen->updateButton), testCase.message) << testCase.name << testCase.idNumber;
    }
    screen->bankId.clear();
    fillCard("王五", "11010119900101123x", "6222", -1);
    EXPECT_EQ(save(screen->updateButton), "请输入开户行地址");

    for (const auto& [idNumber, valid] : std::vector<std::pair<std::string, bool>> { { "11010119900101X", true },
             { "11010119900101123x", true }, { "110101199001011234", true }, { "110101199001012", true },
             { "1101011990010112", false }, { "1101011990X101123", false }, { "", false }, { "１１０１０１１９９００１０１１２３", false } })
        EXPECT_EQ(screen->isValidIdNumber(idNumber), valid) << idNumber;

    screen->bindInfo = binding(false, false);
    tap(screen->cardAddressButton);
    chooseBank(0);
    answerNextConfirm(false);
    save(screen->updateButton);
    answerNextConfirm(true);
    save(screen->updateButton);
    EXPECT_EQ(confirmWindows, (std::vector<std::string> { "还未绑定手机和微信|立即绑定|暂不绑定", "还未绑定手机和微信|立即绑定|暂不绑定" }));
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_TRUE(UIApplication::shared().openedURLs().front().ends_with("/BindMobile.aspx"));
    EXPECT_FALSE(codeWindow());
    screen->bindInfo = JSON::null();
    EXPECT_EQ(save(screen->updateButton), "获取绑定信息失败");
    EXPECT_TRUE(server.requestsTo(setPath).empty());
}

// Tests the first binding of a card: the code window on SMS (a phone is bound) with the payout code
// type; a wrong code keeps it open with the server's message in red; the right one closes it and
// the screen turns to update mode with what was sent.
TEST_F(PayoutBindingTests, CardBoundWithACode)
{
    server.route(setPath, StubReply::json(CanonicalReplies::failureEnvelope(3005, "验证码错误")));
    openAccounts();
    fillCard("王五", "11010119900101123X", "6217000011112222", 2);
    tap(screen->updateButton);
    settle();
    auto window = codeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->validType, MMValidWindow::phoneChannel);
    waitForRequests(smsPath, 1);
    EXPECT_EQ(server.requestsTo(smsPath).front().formValue("codeType"), "6");
    enterCode(*window, "111111");
    waitForRequests(setPath, 1);
    settle();
    EXPECT_EQ(statusText(*window), "验证码错误");
    EXPECT_FALSE(window->isHidden());

    routeData(setPath, JSON::null());
    EXPECT_EQ(window->valid->validStatusLabel.lock()->textColor(), UIColor::red());
    for (int digit = 0; digit < 6; ++digit)
        window->valid->passWordView.lock()->deleteBackward();
    enterCode(*window, "222222");
    waitForRequests(setPath, 2);
    settle();
    EXPECT_TRUE(window->isHidden());
    const auto sent = server.requestsTo(setPath).back();
    EXPECT_EQ(sent.formValue("withdrawTo"), "2");
    EXPECT_EQ(sent.formValue("accountName"), "王五");
    EXPECT_EQ(sent.formValue("idNo"), "11010119900101123X");
    EXPECT_EQ(sent.formValue("bankCardNumber"), "6217000011112222");
    EXPECT_EQ(sent.formValue("bankId"), "3");
    EXPECT_EQ(sent.formValue("checkCode"), "222222");
    EXPECT_EQ(sent.formValue("checkType"), "1");
    EXPECT_TRUE(screen->isUpdate.value());
    EXPECT_EQ(title(screen->updateButton), "修改");
    EXPECT_EQ(title(screen->alipayUpdateButton), "修改");
    EXPECT_EQ(title(screen->cardAddressButton), "中国银行");
    EXPECT_EQ(text(screen->cardNumberTextField), "6217000011112222");
    EXPECT_EQ(text(screen->aliUserIdTextField), "11010119900101123X");
    EXPECT_TRUE(locked(screen->aliUserNameTextField));

    // The bound card, as typed, is the user's own number: a change of bank sends it.
    tap(screen->cardAddressButton);
    chooseBank(0);
    save(screen->updateButton);
    ASSERT_EQ(server.requestsTo(editPath).size(), 1u);
    EXPECT_EQ(server.requestsTo(editPath).front().formValue("bankCardNumber"), "6217000011112222");
}

// Tests the first binding of an Alipay account for a user with WeChat only: the window opens on
// WeChat, and the binding sends no bank.
TEST_F(PayoutBindingTests, AlipayBoundWithAWeChatCode)
{
    routeData(bindInfoPath, binding(false, true));
    openAccounts(false);
    type(screen->aliUserNameTextField, "王五");
    type(screen->aliUserIdTextField, "110101199001011");
    type(screen->alipayAccountTextField, "wang@x.com");
    tap(screen->alipayUpdateButton);
    settle();
    auto window = codeWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->validType, MMValidWindow::weChatChannel);
    waitForRequests(weChatPath, 1);
    EXPECT_EQ(server.requestsTo(weChatPath).front().formValue("type"), "6");
    enterCode(*window, "333333");
    waitForRequests(setPath, 1);
    settle();
    const auto sent = server.requestsTo(setPath).back();
    EXPECT_EQ(sent.formValue("withdrawTo"), "1");
    EXPECT_EQ(sent.formValue("bankId"), "");
    EXPECT_EQ(sent.formValue("checkType"), "2");
    EXPECT_EQ(text(screen->alipayAccountTextField), "wang@x.com");
    EXPECT_TRUE(screen->isUpdate.value());
}

// Tests update mode from a reply with an Alipay account only: name and ID number from the reply,
// locked in both panels; the card panel empty; a card is then saved without a code, with the locked
// name; the Alipay account as the server showed it is never sent back.
TEST_F(PayoutBindingTests, UpdateModeFromTheAccounts)
{
    JSON emptyCard = JSON::object({ { "type", 2 }, { "accountNumberM", "" }, { "typeName", "中国银行" } });
    routeData(infoPath, information(JSON::array({ emptyCard, JSON::object({ { "type", 1 }, { "accountNumberM", "ab***@x.com" } }) })));
    openAccounts();
    EXPECT_TRUE(screen->isUpdate.value());
    EXPECT_TRUE(screen->card.isNull());
    EXPECT_EQ(text(screen->userNameTextField), "王小明");
    EXPECT_EQ(text(screen->aliUserIdTextField), "11010119900101123X");
    EXPECT_TRUE(locked(screen->userIdTextField));
    EXPECT_EQ(text(screen->alipayAccountTextField), "ab***@x.com");
    EXPECT_EQ(text(screen->cardNumberTextField), "");
    EXPECT_EQ(title(screen->cardAddressButton), "请选择开户银行");
    EXPECT_EQ(save(screen->updateButton), "请输入正确的银行卡号");

    type(screen->cardNumberTextField, "6217000011112222");
    EXPECT_EQ(save(screen->updateButton), "请输入开户行地址");
    tap(screen->cardAddressButton);
    chooseBank(1);
    EXPECT_EQ(save(screen->updateButton), "修改成功");
    ASSERT_EQ(server.requestsTo(editPath).size(), 1u);
    const auto sent = server.requestsTo(editPath).front();
    EXPECT_EQ(sent.formValue("withdrawTo"), "2");
    EXPECT_EQ(sent.formValue("accountName"), "王小明");
    EXPECT_EQ(sent.formValue("bankId"), "2");
    EXPECT_FALSE(codeWindow());

    tap(screen->alipauMenuButton);
    EXPECT_EQ(save(screen->alipayUpdateButton), "请重新输入完整的支付宝账号");
    type(screen->alipayAccountTextField, "new@x.com");
    save(screen->alipayUpdateButton);
    EXPECT_EQ(server.requestsTo(editPath).size(), 2u);
    EXPECT_EQ(server.requestsTo(editPath).back().formValue("bankId"), "");
}

// Tests a bound card: its bank and key from the reply, the chooser ticking it; the number as shown
// is not sent; a refused change shows its message and keeps what was typed.
TEST_F(PayoutBindingTests, BoundCardChange)
{
    routeData(infoPath, information(JSON::array({ JSON::object({ { "type", 2 }, { "accountNumberM", "6222****1234" }, { "typeName", "中国农业银行" } }) })));
    server.route(editPath, StubReply::json(CanonicalReplies::failureEnvelope(7, "银行卡号有误")));
    openAccounts();
    EXPECT_EQ(title(screen->cardAddressButton), "中国农业银行");
    EXPECT_EQ(screen->bankId, "2");
    tap(screen->cardAddressButton);
    EXPECT_EQ(chooserRows(*bankChooser())[1], "中国农业银行 ✓");
    chooseBank(2);
    EXPECT_EQ(save(screen->updateButton), "请重新输入完整的银行卡号");
    type(screen->cardNumberTextField, "6217000011112222");
    EXPECT_EQ(save(screen->updateButton), "银行卡号有误");
    EXPECT_EQ(text(screen->cardNumberTextField), "6217000011112222");
    EXPECT_EQ(server.requestsTo(editPath).front().formValue("bankId"), "3");
}

// Tests a failed account request: its message shows, and a save asks for the accounts again
// instead of treating the user as unbound.
TEST_F(PayoutBindingTests, FailedAccountsAskAgain)
{
    routeFailure(infoPath, "账户信息获取失败");
    openAccounts();
    EXPECT_EQ(takeToast(), "账户信息获取失败");
    routeData(infoPath, information(JSON::array({ JSON::object({ { "type", 1 }, { "accountNumberM", "ab***@x.com" } }) })));
    tap(screen->updateButton);
    waitForRequests(infoPath, 2);
    settle();
    EXPECT_FALSE(visibleToastText());
    EXPECT_TRUE(screen->isUpdate.value());
    EXPECT_EQ(text(screen->userNameTextField), "王小明");
}

// Tests the server's "complete the account information first" (-32) to the account request: the
// user has no account yet, so the screen shows nothing and the save is a first binding with a code.
TEST_F(PayoutBindingTests, IncompleteInformationIsAFirstBinding)
{
    server.route(infoPath, StubReply::json(CanonicalReplies::failureEnvelope(-32, "请先完善账户信息")));
    openAccounts();
    settle();
    EXPECT_FALSE(visibleToastText());
    fillCard("王小明", "11010119900101123X", "6217000011112222", 2);
    tap(screen->updateButton);
    settle();
    EXPECT_TRUE(codeWindow()) << visibleToastText().value_or("");
    EXPECT_EQ(server.requestsTo(infoPath).size(), 1u);
}

} // namespace
