#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Decimal.h"

// The marketplace's rules for payout accounts and withdrawals, as the demo checks them.
namespace WalletRules {

inline constexpr int alipay = 1;
inline constexpr int bankCard = 2;
// The bank id the arrival times give Alipay.
inline constexpr int alipayBankId = 9;
// "toAccountTime": the usual arrival, or at once (for a charge).
inline constexpr int usualArrival = 1;
inline constexpr int immediateArrival = 2;
inline constexpr int payoutCodeType = 6;

// "1" or "2" as a number; none for anything else.
std::optional<int> oneOrTwo(std::string_view text);
// A decimal amount of money: digits with at most two decimals.
std::optional<Decimal> money(std::string_view text);
bool isWithdrawableAmount(const Decimal& amount);

// A card number: 12 to 19 digits.
bool isCardNumber(std::string_view text);
// An Alipay account: a phone number or an e-mail address.
bool isAlipayAccount(std::string_view text);
// The holder's name: 2 to 20 characters.
bool isHolderName(std::string_view text);
// 15 or 18 characters, digits but for a last "X" or "x".
bool isIdNumber(std::string_view text);

// The fee of a withdrawal, and the charge an immediate arrival adds to it.
Decimal withdrawalFee(const Decimal& amount);
Decimal immediateCharge(const Decimal& amount);

// How the server shows numbers: "6222****1234", "ab***@x.com", "138****5678", "1101**********123X".
std::string maskedCard(std::string_view number);
std::string maskedAlipay(std::string_view account);
std::string maskedIdNumber(std::string_view number);

} // namespace WalletRules
