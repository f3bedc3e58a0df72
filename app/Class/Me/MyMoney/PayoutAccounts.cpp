/*
 * Provides the withdrawal rules as free functions over JSON and Decimal. The two limits are
 * function-local statics, built once on first use and shared by every check.
 */
#include "app/Class/Me/MyMoney/PayoutAccounts.h"

#include <algorithm>
#include <cctype>

namespace {

const Decimal& smallestWithdrawal()
{
    static const Decimal amount = Decimal::fromInteger(8);
    return amount;
}

const Decimal& largestWithdrawal()
{
    static const Decimal amount = Decimal::fromInteger(50000);
    return amount;
}

} // namespace

PayoutAccounts boundPayoutAccounts(const JSON& information, bool typeOnlyAsNumber)
{
    PayoutAccounts accounts;
    for (const JSON& row : information["accountList"].arrayValue()) {
        const JSON type = row["type"];
        // With typeOnlyAsNumber, a non-numeric "type" becomes 0, which matches neither kind, so
        // the row is skipped.
        const std::int64_t kind = typeOnlyAsNumber ? type.optionalInt().value_or(0) : type.intValue();
        if (row["accountNumberM"].stringValue().empty())
            continue;
        if (kind == kPayoutAlipay)
            accounts.alipay = row;
        else if (kind == kPayoutBankCard)
            accounts.card = row;
    }
    return accounts;
}

std::string arrivalTimeText(std::int64_t minutes)
{
    // 120 gives "2小时内", 90 gives "90分钟内" and 0 gives "0分钟内". Below 60 it is always minutes.
    if (minutes >= 60 && minutes % 60 == 0)
        return std::to_string(minutes / 60) + "小时内";
    return std::to_string(minutes) + "分钟内";
}

std::optional<Decimal> withdrawalAmount(const std::string& text)
{
    // Each char is converted to unsigned char before isspace, because passing a negative char
    // value to isspace is undefined.
    const bool hasSpace = std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (hasSpace)
        return std::nullopt;
    return Decimal::parse(text);
}

std::optional<std::string> withdrawalAmountProblem(const std::string& text, const Decimal& balance)
{
    const auto amount = withdrawalAmount(text);
    // A text with a space, or one Decimal::parse rejects, fails here before any limit is checked.
    if (!amount)
        return "请输入正确的金额";
    // The range check comes before the balance check: with a balance of 5, "6" gets the range
    // message, not the balance message.
    if (*amount < smallestWithdrawal() || *amount > largestWithdrawal())
        return "提现金额不能低于8元,不能大于50000元";
    if (*amount > balance)
        return "请输入有效的金额";
    return std::nullopt;
}
