#pragma once

#include <functional>
#include <memory>
#include <string>

class UIViewController;

// Changes a bound payout account (/api/UserCenter/EditBankCard: withdrawTo 1 Alipay or 2 bank card,
// the holder's name, the account number, the bank's key or "" for Alipay) under the waiting HUD of
// the screen's view; the reply's message, or the failure's, shows there as a toast for a second.
// `finished` then runs with the outcome, unless the screen has gone (it is held weakly).
void sendEditBankCard(const std::shared_ptr<UIViewController>& screen, int withdrawTo, const std::string& accountName,
    const std::string& bankCardNumber, const std::string& bankId, std::function<void(bool succeeded)> finished);
