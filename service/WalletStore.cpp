/*
 * Builds the wallet state from the sample file and the fund ledger, then hands out pointers into
 * its maps for handlers to change in place; one counter numbers both withdrawals and top-ups, so
 * the two never share digits in a run.
 */
#include "service/WalletStore.h"

#include "service/FundLedger.h"
#include "service/OrderPayment.h"

namespace {

Decimal amountOf(const JSON& value)
{
    // A missing or unparsable figure reads as a default Decimal.
    return Decimal::parse(value.stringValue()).value_or(Decimal());
}

} // namespace

WalletStore WalletStore::fromJSON(const JSON& wallet, const FundLedger& funds)
{
    WalletStore store;
    if (wallet["banks"].isArray())
        store.banks_ = wallet["banks"];
    if (wallet["deposits"].isObject())
        store.deposits_ = wallet["deposits"];
    // Only withdrawals whose trade number has a fund record are kept; the user, amount and time
    // come from that record, and the rest from the sample state.
    for (const auto& [tradeNo, state] : wallet["withdrawals"].dictionaryValue()) {
        const FundRecord* record = funds.recordWithTradeNo(tradeNo);
        if (!record)
            continue;
        Withdrawal withdrawal;
        withdrawal.tradeNo = tradeNo;
        withdrawal.userId = record->userId;
        withdrawal.status = static_cast<int>(state["status"].intValue());
        withdrawal.added = record->time;
        withdrawal.money = record->money;
        withdrawal.fee = amountOf(state["fee"]);
        // The completion time is the record's time plus the given minutes: 90 minutes later is
        // 5400 seconds after it.
        if (state["completedMinutesLater"].exists())
            withdrawal.completed = record->time.addingTimeInterval(60.0 * state["completedMinutesLater"].doubleValue());
        withdrawal.bankName = state["bankName"].stringValue();
        withdrawal.accountNumber = state["backAcc"].stringValue();
        withdrawal.holderName = state["userName"].stringValue();
        withdrawal.stateInfo = state["stateInfo"].stringValue();
        withdrawal.cancelReason = state["cancelReason"].stringValue();
        withdrawal.payTime = state["payTime"].stringValue();
        store.withdrawals_[tradeNo] = std::move(withdrawal);
    }
    return store;
}

std::optional<std::string> WalletStore::bankName(std::string_view bankId) const
{
    // An empty key matches no bank, even one listed with an empty key.
    for (const JSON& bank : banks_.arrayValue())
        if (!bankId.empty() && bank["key"].stringValue() == bankId)
            return bank["value"].stringValue();
    return std::nullopt;
}

JSON WalletStore::deposits(std::string_view userId) const
{
    return deposits_[userId];
}

PayoutProfile* WalletStore::profile(std::string_view userId)
{
    auto found = profiles_.find(userId);
    return found == profiles_.end() ? nullptr : &found->second;
}

PayoutProfile& WalletStore::makeProfile(std::string_view userId, PayoutProfile profile)
{
    // Replaces any profile the user had.
    return profiles_[std::string(userId)] = std::move(profile);
}

Withdrawal* WalletStore::withdrawal(std::string_view tradeNo)
{
    auto found = withdrawals_.find(tradeNo);
    return found == withdrawals_.end() ? nullptr : &found->second;
}

Withdrawal& WalletStore::addWithdrawal(Withdrawal withdrawal)
{
    // The key is copied out before the withdrawal is moved into the map; an existing entry with
    // that number is replaced.
    const std::string tradeNo = withdrawal.tradeNo;
    return withdrawals_[tradeNo] = std::move(withdrawal);
}

std::pair<std::string, std::string> WalletStore::nextWithdrawalNumbers()
{
    // With the counter at 20180001 this gives "TX9920180001" and "619920180001", then moves the
    // counter on.
    const std::string digits = std::to_string(nextNumber_++);
    return { "TX99" + digits, "6199" + digits };
}

std::string WalletStore::addTopUp(TopUp topUp)
{
    std::string ticket = OrderPayment::randomHex(16);
    topUps_[ticket] = std::move(topUp);
    return ticket;
}

TopUp* WalletStore::topUp(std::string_view ticket)
{
    // An empty ticket is never looked up, so it never finds a top-up.
    auto found = ticket.empty() ? topUps_.end() : topUps_.find(ticket);
    return found == topUps_.end() ? nullptr : &found->second;
}

std::string WalletStore::nextTopUpNumber()
{
    return "6188" + std::to_string(nextNumber_++);
}
