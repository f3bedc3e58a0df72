#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Date.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSON.h"

class FundLedger;

// A bound payout account: the account number (a card's or an Alipay account) and, for a card, its
// bank.
struct PayoutAccount {
    std::string number;
    std::string bankId;
    std::string bankName;
};

// Whom withdrawals are paid to: the holder's name and ID number, fixed at the first binding, and
// the bound card and Alipay account.
struct PayoutProfile {
    std::string accountName;
    std::string idNo;
    std::optional<PayoutAccount> card;
    std::optional<PayoutAccount> alipay;
};

// One withdrawal. Status: 0 being handled, 1 paid out, 2 cancelled, 3 delayed, 5 the card was
// refused (the user enters it again).
struct Withdrawal {
    std::string tradeNo;
    std::string userId;
    int status = 0;
    // 1 Alipay, 2 bank card.
    int withdrawTo = 2;
    Date added;
    std::optional<Date> completed;
    Decimal money;
    Decimal fee;
    // The charge of an immediate arrival, shown apart from the fee.
    std::optional<Decimal> immediateCharge;
    std::string bankName;
    std::string accountNumber;
    std::string holderName;
    // Status 2: the state and its reason; status 3: the reason and when it will be paid.
    std::string stateInfo;
    std::string cancelReason;
    std::string payTime;
};

// A top-up waiting for the payment service's word, named by a one-time ticket.
struct TopUp {
    std::string orderNo;
    std::string userId;
    Decimal amount;
    // "13" Alipay, "14" WeChat.
    std::string payType;
    bool paid = false;
};

// The wallet side of the demo's users, for the run: payout profiles, withdrawals and top-ups. The
// withdrawals of the sample fund records come with the states of the sample data's "withdrawals".
class WalletStore {
public:
    // `wallet`: the sample file with "banks" ([{key, value}]), "withdrawals" (by trade number:
    // "status", "bankName", "backAcc", "userName", "fee", "completedMinutesLater", "stateInfo",
    // "cancelReason", "payTime") and "deposits" (by user: the two deposit figures and the delayed
    // withdrawals; the delayed payouts are counted from the orders).
    static WalletStore fromJSON(const JSON& wallet, const FundLedger& funds);

    const JSON& banks() const { return banks_; }
    // The bank's name, or none for a key that is no bank.
    std::optional<std::string> bankName(std::string_view bankId) const;
    JSON deposits(std::string_view userId) const;

    PayoutProfile* profile(std::string_view userId);
    PayoutProfile& makeProfile(std::string_view userId, PayoutProfile profile);

    Withdrawal* withdrawal(std::string_view tradeNo);
    Withdrawal& addWithdrawal(Withdrawal withdrawal);
    // A fresh trade number ("TX" and digits) and the fund record number that goes with it.
    std::pair<std::string, std::string> nextWithdrawalNumbers();

    // Keeps a top-up and returns the ticket the payment service reports it with.
    std::string addTopUp(TopUp topUp);
    TopUp* topUp(std::string_view ticket);
    std::string nextTopUpNumber();

private:
    JSON banks_ = JSON::array();
    JSON deposits_ = JSON::object();
    std::map<std::string, PayoutProfile, std::less<>> profiles_;
    std::map<std::string, Withdrawal, std::less<>> withdrawals_;
    std::map<std::string, TopUp, std::less<>> topUps_;
    std::uint64_t nextNumber_ = 20180001;
};
