#include <string>
#include <vector>

#include "platform/foundation/CharacterSet.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/PercentEncoding.h"
#include "tests/service/ServiceLogRecorder.h"
#include "tests/service/ServiceTest.h"

namespace {

// The demo user (1234.50 yuan, phone and WeChat bound, no payout account yet) and the codes the
// service logs instead of sending them.
class WalletEndpointsTests : public ServiceTest {
protected:
    void SetUp() override { token = logIn(); }

    JSON post(const std::string& path, const ServiceClient::Fields& fields = {}) { return client.post(path, token, fields); }
    Decimal balance() { return *Decimal::parse(post("/api/UserCenter/getUserInfo")["data"]["money"].stringValue()); }
    JSON records(const std::string& accountType)
    {
        return post("/api/UserCenter/accountRecordList", { { "isHistory", "0" }, { "accountType", accountType }, { "endTime", "" },
                                                              { "startTime", "" }, { "pageIndex", "1" }, { "pageSize", "100" } })["data"]["list"];
    }

    // A payout code of the signed-in user by SMS, read from the log.
    std::string payoutCode(const std::string& userId = "demo")
    {
        EXPECT_EQ(post("/api/User/sendPhoneCode", { { "phone", userId }, { "codeType", "6" }, { "orderNo", "" } })["status"].intValue(), 0);
        return serviceLog.lastCode();
    }
    JSON bind(const std::string& withdrawTo, const std::string& number, const std::string& bankId, const std::string& code,
        const std::string& name = "王小明", const std::string& idNo = "11010119900101123X")
    {
        return post("/api/UserCenter/SetWithdrawInfo", { { "withdrawTo", withdrawTo }, { "accountName", name }, { "idNo", idNo },
                                                           { "bankCardNumber", number }, { "bankId", bankId },
                                                           { "checkCode", code }, { "checkType", "1" } });
    }
    JSON bindCard() { return bind("2", "6217000011112222", "3", payoutCode()); }
    JSON apply(const std::string& money, const std::string& withdrawTo = "2", const std::string& arrival = "1")
    {
        return post("/api/UserCenter/WithdrawApply", { { "withdrawTo", withdrawTo }, { "money", money }, { "toAccountTime", arrival } });
    }
    // The binding page's form as the browser posts it (no session, no signature); the page.
    std::string submitBindingPage(const std::string& userId, const std::string& password, const std::string& mobile)
    {
        return client
            .send("POST", "/BindMobile.aspx",
                ServiceClient::formEncoded({ { "userId", userId }, { "password", password }, { "mobile", mobile } }))
            .body;
    }

    ServiceLogRecorder serviceLog;
    std::string token;
};

// Tests that the wallet's endpoints are for a logged-in user.
TEST_F(WalletEndpointsTests, NeedALogin)
{
    for (const char* path : { "/api/UserCenter/IsFingerprintValidate", "/api/UserCenter/GetMobileWeChat",
             "/api/UserCenter/userYaJinList", "/api/UserCenter/GetBankList", "/api/UserCenter/addNewCZOrder",
             "/api/UserCenter/WithdrawApplyInfo", "/api/UserCenter/WithdrawCharge", "/api/UserCenter/WithdrawApply",
             "/api/UserCenter/getTxInfo", "/api/UserCenter/EditBankCardNo", "/api/UserCenter/SetWithdrawInfo",
             "/api/UserCenter/EditBankCard" })
        EXPECT_EQ(client.post(path, "", {})["status"].intValue(), 1002) << path;
}

// Tests what the wallet screen reads: fingerprint payment off, the masked phone and the WeChat
// nickname, the deposit figures (type 1 only) and the banks.
TEST_F(WalletEndpointsTests, WalletFigures)
{
    const JSON fingerprint = post("/api/UserCenter/IsFingerprintValidate");
    EXPECT_EQ(fingerprint["status"].intValue(), 0);
    EXPECT_EQ(fingerprint["data"], JSON(false));
    const JSON binding = client.get("/api/UserCenter/GetMobileWeChat", token).json()["data"];
    EXPECT_EQ(binding["mobile"].stringValue(), "138****5678");
    EXPECT_EQ(binding["weChatNick"].stringValue(), "小明");
    EXPECT_TRUE(binding["isBindMobile"].boolValue());
    EXPECT_TRUE(binding["isBindWeChat"].boolValue());
    EXPECT_EQ(post("/api/UserCenter/userYaJinList", { { "type", "2" } })["status"].intValue(), 3002);
    const JSON deposits = post("/api/UserCenter/userYaJinList", { { "type", "1" } })["data"];
    EXPECT_EQ(deposits["交易中商品押金"].stringValue(), "120.00");
    EXPECT_EQ(deposits["延时提现订单金额"].stringValue(), "0.00");
    const JSON banks = post("/api/UserCenter/GetBankList")["data"];
    ASSERT_GE(banks.count(), 10u);
    EXPECT_EQ(banks[0]["key"].stringValue(), "1");
    EXPECT_EQ(banks[0]["value"].stringValue(), "中国工商银行");
}

// Tests a top-up: refused amounts and channels; the Alipay order names a notification address;
// nothing is credited until the payment service reports the payment, then once, with a fund record.
TEST_F(WalletEndpointsTests, TopUpIsCreditedWhenThePaymentServiceReportsIt)
{
    for (const auto& [money, payType] : std::vector<std::pair<std::string, std::string>> {
             { "12.5", "13" }, { "99", "13" }, { "100000000", "13" }, { "1000", "15" }, { "", "14" } })
        EXPECT_NE(post("/api/UserCenter/addNewCZOrder", { { "money", money }, { "payType", payType } })["status"].intValue(), 0)
            << money << " " << payType;

    const Decimal before = balance();
    const JSON order = post("/api/UserCenter/addNewCZOrder", { { "money", "12345" }, { "payType", "13" } });
    ASSERT_EQ(order["status"].intValue(), 0) << order.dump();
    const std::string tradeNo = order["data"]["tradeNo"].stringValue();
    EXPECT_NE(tradeNo.find("123.45"), std::string::npos);
    const std::string address = noticeAddress(tradeNo);
    ASSERT_NE(address.find("/pay/notify?ticket="), std::string::npos) << tradeNo;
    EXPECT_EQ(balance(), before);

    EXPECT_NE(reportPaid(address, "WAIT_BUYER_PAY")["status"].intValue(), 0);
    // Another ticket: the last character changed (the ticket is random, so it may end in "0").
    const std::string otherTicket = address.substr(0, address.size() - 1) + (address.back() == '0' ? "1" : "0");
    EXPECT_NE(reportPaid(otherTicket)["status"].intValue(), 0);
    EXPECT_EQ(reportPaid(address)["status"].intValue(), 0);
    EXPECT_EQ(reportPaid(address)["status"].intValue(), 0);
    EXPECT_EQ(balance(), *before.adding(*Decimal::parse("123.45")));
    const JSON topUps = records("0");
    ASSERT_GE(topUps.count(), 1u);
    EXPECT_EQ(topUps[0]["money"].stringValue(), "123.45");
    EXPECT_EQ(topUps[0]["statusName"].stringValue(), "充值成功");

    const JSON weChat = post("/api/UserCenter/addNewCZOrder", { { "money", "100" }, { "payType", "14" } })["data"];
    EXPECT_FALSE(weChat["token"].stringValue().empty());
    EXPECT_FALSE(noticeAddress(weChat["services"].stringValue()).empty());
}

// Tests the first binding: its checks, a wrong code, then the card bound with the right one; the
// information shows it masked, with the holder and the masked ID number; a second first binding is
// refused, another kind is added without a code, and a masked number is never taken as a card.
TEST_F(WalletEndpointsTests, BindingAndChangingPayoutAccounts)
{
    EXPECT_TRUE(post("/api/UserCenter/WithdrawApplyInfo")["data"]["accountList"].empty());
    EXPECT_EQ(bind("2", "6217000011112222", "3", "000000", "王")["msg"].stringValue(), "请输入正确的姓名");
    EXPECT_EQ(bind("2", "6217000011112222", "3", "000000", "王小明", "1101011990")["msg"].stringValue(), "请输入正确的身份证号");
    EXPECT_EQ(bind("2", "6217****2222", "3", "000000")["msg"].stringValue(), "请输入正确的银行卡号");
    EXPECT_EQ(bind("2", "6217000011112222", "9", "000000")["msg"].stringValue(), "请输入开户行地址");
    const std::string code = payoutCode();
    EXPECT_EQ(bind("2", "6217000011112222", "3", code == "000000" ? "111111" : "000000")["status"].intValue(), 3005);
    EXPECT_EQ(bind("2", "6217000011112222", "3", code)["status"].intValue(), 0);

    const JSON information = post("/api/UserCenter/WithdrawApplyInfo")["data"];
    EXPECT_EQ(information["accountName"].stringValue(), "王小明");
    EXPECT_EQ(information["idNo"].stringValue(), "1101**********123X");
    EXPECT_EQ(information["bankId"].stringValue(), "3");
    ASSERT_EQ(information["accountList"].count(), 1u);
    EXPECT_EQ(information["accountList"][0]["type"].intValue(), 2);
    EXPECT_EQ(information["accountList"][0]["accountNumberM"].stringValue(), "6217****2222");
    EXPECT_EQ(information["accountList"][0]["typeName"].stringValue(), "中国银行");
    EXPECT_EQ(information["bankChargeList"][0]["bankId"].intValue(), 9);

    EXPECT_NE(bind("1", "wang@example.com", "", payoutCode())["status"].intValue(), 0);
    const auto change = [&](const std::string& withdrawTo, const std::string& name, const std::string& number, const std::string& bankId) {
        return post("/api/UserCenter/EditBankCard", { { "withdrawTo", withdrawTo }, { "accountName", name },
                                                        { "bankCardNumber", number }, { "bankId", bankId } });
    };
    EXPECT_EQ(change("1", "李四", "wang@example.com", "")["msg"].stringValue(), "姓名与绑定信息不符");
    EXPECT_EQ(change("1", "王小明", "wa***@example.com", "")["msg"].stringValue(), "请输入正确的支付宝账号");
    EXPECT_EQ(change("1", "王小明", "wang@example.com", "")["msg"].stringValue(), "修改成功");
    EXPECT_EQ(change("2", "王小明", "6217****2222", "3")["msg"].stringValue(), "请输入正确的银行卡号");
    EXPECT_EQ(change("2", "王小明", "6222000011113333", "1")["status"].intValue(), 0);
    const JSON accounts = post("/api/UserCenter/WithdrawApplyInfo")["data"]["accountList"];
    ASSERT_EQ(accounts.count(), 2u);
    EXPECT_EQ(accounts[0]["accountNumberM"].stringValue(), "wa***@example.com");
    EXPECT_EQ(accounts[1]["typeName"].stringValue(), "中国工商银行");
}

// Tests the fee preview and a withdrawal: its checks, the balance lowered by the amount, a fund
// record with the trade number, and the detail of the new withdrawal asked by its address.
TEST_F(WalletEndpointsTests, WithdrawalLowersTheBalance)
{
    const JSON usual = post("/api/UserCenter/WithdrawCharge", { { "money", "100" }, { "toAccountTime", "1" }, { "withdrawTo", "2" } })["data"];
    EXPECT_EQ(usual["payServer"].stringValue(), "1.00");
    EXPECT_EQ(usual["factMonery"].stringValue(), "99.00");
    const JSON immediate = post("/api/UserCenter/WithdrawCharge", { { "money", "1000" }, { "toAccountTime", "2" }, { "withdrawTo", "1" } })["data"];
    EXPECT_EQ(immediate["payServer"].stringValue(), "5.00");
    EXPECT_EQ(immediate["factMonery"].stringValue(), "995.00");

    EXPECT_EQ(apply("100.00")["msg"].stringValue(), "请完善您的银行账户信息");
    ASSERT_EQ(bindCard()["status"].intValue(), 0);
    EXPECT_EQ(apply("7.99")["msg"].stringValue(), "提现金额不能低于8元,不能大于50000元");
    EXPECT_EQ(apply("5000.00")["msg"].stringValue(), "余额不足");
    EXPECT_EQ(apply("100.001")["status"].intValue(), 3002);
    const Decimal before = balance();
    const JSON applied = apply("100.10");
    ASSERT_EQ(applied["status"].intValue(), 0) << applied.dump();
    const std::string tradeNo = applied["data"].stringValue();
    EXPECT_EQ(balance(), *before.subtracting(*Decimal::parse("100.10")));
    const JSON withdrawals = records("1");
    EXPECT_EQ(withdrawals[0]["tradeNo"].stringValue(), tradeNo);
    EXPECT_EQ(withdrawals[0]["statusName"].stringValue(), "处理中");

    const std::string query = "?tradeNo=" + PercentEncoding::encode(tradeNo, CharacterSet::urlQueryValueAllowed());
    const JSON detail = post("/api/UserCenter/getTxInfo" + query, { { "tradeNo", tradeNo } })["data"];
    EXPECT_EQ(detail["status"].intValue(), 0);
    EXPECT_EQ(detail["money"].stringValue(), "100.10");
    EXPECT_EQ(detail["factxMoney"].stringValue(), "99.10");
    EXPECT_EQ(detail["bankName"].stringValue(), "中国银行");
    EXPECT_FALSE(detail["timeStr"].stringValue().empty());
}

// Tests the sample withdrawal whose card was refused: its detail names the holder, and the card
// entered again (a long enough number with a bank) sends it out anew.
TEST_F(WalletEndpointsTests, RefusedCardEnteredAgain)
{
    const JSON refused = post("/api/UserCenter/getTxInfo", { { "tradeNo", "TX0020181221" } })["data"];
    EXPECT_EQ(refused["status"].intValue(), 5);
    EXPECT_EQ(refused["userName"].stringValue(), "王小明");
    EXPECT_EQ(refused["backAcc"].stringValue(), "6222020200001234");
    const auto reenter = [&](const std::string& account, const std::string& bankId) {
        return post("/api/UserCenter/EditBankCardNo", { { "orderNo", "TX0020181221" }, { "account", account }, { "bankId", bankId } });
    };
    EXPECT_EQ(reenter("1234567890", "3")["msg"].stringValue(), "请输入正确的银行卡号");
    EXPECT_EQ(reenter("6217000011112222", "")["msg"].stringValue(), "请选择银行");
    EXPECT_EQ(reenter("6217000011112222", "4")["status"].intValue(), 0);
    const JSON again = post("/api/UserCenter/getTxInfo", { { "tradeNo", "TX0020181221" } })["data"];
    EXPECT_EQ(again["status"].intValue(), 0);
    EXPECT_EQ(again["bankName"].stringValue(), "中国建设银行");
    EXPECT_NE(reenter("6217000011112222", "4")["status"].intValue(), 0);
    EXPECT_EQ(post("/api/UserCenter/getTxInfo", { { "tradeNo", "TX-unknown" } })["status"].intValue(), 3001);
}

// Tests the second demo user, whose real-name information is incomplete and who has neither a
// phone nor WeChat bound: the withdrawal information is refused with -32; the binding page (which
// the system browser opens over TLS, ExecutableTests) checks the account's password and binds the
// number; the payout code then goes to that number, and once a payout account is bound
// the withdrawal information is answered.
TEST_F(WalletEndpointsTests, IncompleteUserBindsAPhoneOnTheBindingPageThenAPayoutAccount)
{
    token = logIn("newbie", "demo123");
    ASSERT_FALSE(token.empty());
    const JSON incomplete = post("/api/UserCenter/WithdrawApplyInfo");
    EXPECT_EQ(incomplete["status"].intValue(), -32);
    EXPECT_FALSE(incomplete["msg"].stringValue().empty());
    EXPECT_FALSE(post("/api/UserCenter/GetMobileWeChat")["data"]["isBindMobile"].boolValue());
    EXPECT_EQ(post("/api/User/sendPhoneCode", { { "phone", "newbie" }, { "codeType", "6" }, { "orderNo", "" } })["status"].intValue(),
        3006);

    const auto form = client.send("GET", "/BindMobile.aspx");
    EXPECT_EQ(form.httpStatus, 200u);
    EXPECT_NE(form.body.find("<title>绑定手机</title>"), std::string::npos);
    const auto submit = [&](const std::string& password, const std::string& mobile) {
        return submitBindingPage("newbie", password, mobile);
    };
    EXPECT_NE(submit("wrongpass", "13700001111").find("用户名或密码错误"), std::string::npos);
    EXPECT_NE(submit("demo123", "13812345678").find("该手机号已绑定其他账号"), std::string::npos);
    EXPECT_NE(submit("demo123", "2370000111").find("请输入正确的手机号"), std::string::npos);
    EXPECT_NE(submit("demo123", "13700001111").find("已绑定到账号 newbie"), std::string::npos);
    EXPECT_EQ(post("/api/UserCenter/GetMobileWeChat")["data"]["mobile"].stringValue(), "137****1111");

    EXPECT_EQ(bind("2", "6217000011112222", "3", payoutCode("newbie"))["status"].intValue(), 0);
    const JSON complete = post("/api/UserCenter/WithdrawApplyInfo");
    EXPECT_EQ(complete["status"].intValue(), 0) << complete.dump();
    EXPECT_EQ(complete["data"]["accountList"].count(), 1u);
}

// Tests that the binding page, which needs only the account's password, never replaces a bound
// phone: an account with one (the demo user's, or one the page bound a moment ago) is refused and
// keeps its number.
TEST_F(WalletEndpointsTests, BindingPageKeepsABoundPhone)
{
    const std::string refused = submitBindingPage("demo", "demo123", "13700002222");
    EXPECT_NE(refused.find("该账号已绑定手机"), std::string::npos) << refused;
    EXPECT_EQ(refused.find("绑定成功"), std::string::npos);
    EXPECT_EQ(post("/api/UserCenter/GetMobileWeChat")["data"]["mobile"].stringValue(), "138****5678");

    EXPECT_NE(submitBindingPage("newbie", "demo123", "13700001111").find("已绑定到账号 newbie"), std::string::npos);
    EXPECT_NE(submitBindingPage("newbie", "demo123", "13700003333").find("该账号已绑定手机"), std::string::npos);
    token = logIn("newbie", "demo123");
    EXPECT_EQ(post("/api/UserCenter/GetMobileWeChat")["data"]["mobile"].stringValue(), "137****1111");
}

} // namespace
