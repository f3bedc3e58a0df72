#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

// The payout accounts of the withdrawal information reply (/api/UserCenter/WithdrawApplyInfo) and
// the rules of a withdrawal, shared by the withdrawal screen and the account screens.

// Payout account kinds, as "withdrawTo" and as the "type" of the account rows.
inline constexpr int kPayoutAlipay = 1;
inline constexpr int kPayoutBankCard = 2;

// The bound Alipay account and bank card rows: a row of that type with a non-empty
// "accountNumberM", the later of two; null when none. With `typeOnlyAsNumber` a "type" counts only
// when it is a JSON number, else a numeric text counts too.
struct PayoutAccounts {
    JSON alipay = JSON::null();
    JSON card = JSON::null();
};
PayoutAccounts boundPayoutAccounts(const JSON& information, bool typeOnlyAsNumber);

// "30分钟内", or "2小时内" for whole hours (60 minutes and more).
std::string arrivalTimeText(std::int64_t minutes);

// A typed withdrawal amount: the whole text a decimal number (no spaces around), exactly.
std::optional<Decimal> withdrawalAmount(const std::string& text);

// The first check a typed amount fails, in order: no number ("请输入正确的金额"), outside 8 to 50000
// yuan, both allowed ("提现金额不能低于8元,不能大于50000元"), more than the balance ("请输入有效的金额").
std::optional<std::string> withdrawalAmountProblem(const std::string& text, const Decimal& balance);
