// Controller /api/UserCenter, payout accounts: the first binding (holder, ID number and an account,
// confirmed with a code sent by SMS or WeChat) and the change of a bound or further account.
#include "service/handlers/Handlers.h"

#include "service/HandlerTable.h"
#include "service/ServiceLog.h"
#include "service/WalletRules.h"

namespace {

// Result of accountOf: an account, or, when there is none, the refusal text the caller sends back.
struct AccountCheck {
    std::optional<PayoutAccount> account;
    std::string problem;
};

// The account of a request: an Alipay account, or a card with a known bank. A number that holds the
// server's own masking ("*") is no account.
AccountCheck accountOf(const ApiRequest& request, const ServiceContext& context, int withdrawTo)
{
    // One parameter carries either an Alipay account or a card number; withdrawTo decides which
    // checks apply.
    const std::string number = request.parameter("bankCardNumber");
    if (withdrawTo == WalletRules::alipay) {
        if (!WalletRules::isAlipayAccount(number))
            return { std::nullopt, "请输入正确的支付宝账号" };
        return { PayoutAccount { number, "", "" }, "" };
    }
    if (!WalletRules::isCardNumber(number))
        return { std::nullopt, "请输入正确的银行卡号" };
    const std::string bankId = request.parameter("bankId");
    // A card also needs a bank id the wallet store knows; the bank's name is stored with the
    // account beside its id.
    const auto bank = context.sessions.wallets().bankName(bankId);
    if (!bank)
        return { std::nullopt, "请输入开户行地址" };
    return { PayoutAccount { number, bankId, *bank }, "" };
}

// Puts the account into the profile's slot for its kind, replacing any account already there; the
// other kind's slot is left untouched.
void keep(PayoutProfile& profile, int withdrawTo, PayoutAccount account)
{
    (withdrawTo == WalletRules::alipay ? profile.alipay : profile.card) = std::move(account);
}

// First binding only: refused once any profile exists, then the whole form is checked before the
// code, so the code is redeemed only for a valid form.
ServiceReply bindFirstAccount(const ApiRequest& request, ServiceContext& context)
{
    const std::string& userId = *request.userId;
    auto& wallets = context.sessions.wallets();
    if (wallets.profile(userId))
        return ServiceReply::failure(ServiceStatus::missingParameter, "已绑定提现账户,请修改账户");
    const auto withdrawTo = WalletRules::oneOrTwo(request.parameter("withdrawTo"));
    const auto channel = WalletRules::oneOrTwo(request.parameter("checkType"));
    // Both values must parse; the message names withdrawTo when both fail.
    if (!withdrawTo || !channel)
        return ServiceReply::failure(ServiceStatus::missingParameter, !withdrawTo ? "参数错误: withdrawTo" : "参数错误: checkType");
    const std::string name = request.parameter("accountName");
    const std::string idNo = request.parameter("idNo");
    if (!WalletRules::isHolderName(name))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入正确的姓名");
    if (!WalletRules::isIdNumber(idNo))
        return ServiceReply::failure(ServiceStatus::missingParameter, "请输入正确的身份证号");
    auto check = accountOf(request, context, *withdrawTo);
    if (!check.account)
        return ServiceReply::failure(ServiceStatus::missingParameter, check.problem);
    // The code is checked under the payout purpose and the chosen channel.
    if (!context.sessions.codes().redeem({ userId, WalletRules::payoutCodeType, *channel, "" }, request.parameter("checkCode")))
        return ServiceReply::failure(ServiceStatus::wrongCode, "验证码错误");
    // The new profile holds only the account just given; the other kind stays empty until
    // changeAccount fills it.
    PayoutProfile profile { name, idNo, std::nullopt, std::nullopt };
    keep(profile, *withdrawTo, std::move(*check.account));
    wallets.makeProfile(userId, std::move(profile));
    ServiceLog::line("用户 " + userId + " 绑定了" + (*withdrawTo == WalletRules::alipay ? "支付宝" : "银行卡"));
    return ServiceReply::success(JSON::null(), "绑定成功");
}

// No code is asked here, and the ID number is not checked again; the holder name must equal the
// bound one exactly.
ServiceReply changeAccount(const ApiRequest& request, ServiceContext& context)
{
    PayoutProfile* profile = context.sessions.wallets().profile(*request.userId);
    if (!profile)
        return ServiceReply::failure(ServiceStatus::missingParameter, "请先绑定提现账户");
    const auto withdrawTo = WalletRules::oneOrTwo(request.parameter("withdrawTo"));
    if (!withdrawTo)
        return ServiceReply::failure(ServiceStatus::missingParameter, "参数错误: withdrawTo");
    // A missing accountName reads as empty and so fails unless the bound name is empty too.
    if (request.parameter("accountName") != profile->accountName)
        return ServiceReply::failure(ServiceStatus::missingParameter, "姓名与绑定信息不符");
    auto check = accountOf(request, context, *withdrawTo);
    if (!check.account)
        return ServiceReply::failure(ServiceStatus::missingParameter, check.problem);
    // Writes through the profile pointer the wallet store returned, so the change stays in place
    // with no separate save.
    keep(*profile, *withdrawTo, std::move(*check.account));
    return ServiceReply::success(JSON::null(), "修改成功");
}

} // namespace

// Both routes need a signed-in user, whose id the handlers read from request.userId.
void addPayoutAccountHandlers(HandlerTable& table)
{
    using Access = HandlerTable::Access;
    table.add("/api/UserCenter/SetWithdrawInfo", Access::user, bindFirstAccount);
    table.add("/api/UserCenter/EditBankCard", Access::user, changeAccount);
}
