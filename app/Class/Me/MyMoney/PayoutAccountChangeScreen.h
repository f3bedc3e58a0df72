#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class UIButton;

// What the two payout-account change screens share: their title and look, a touch outside the
// fields closing the keyboard, going back to the withdrawal, and sending a change once (a save
// while one is on its way does nothing), then going back when it was accepted.
class PayoutAccountChangeScreen : public MMBaseViewController {
public:
    std::weak_ptr<UIButton> saveButton;

    void viewDidLoad() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

protected:
    PayoutAccountChangeScreen(const std::string& interfaceName, std::string title);

    void goBack();
    // The change of /api/UserCenter/EditBankCard for the account kind (1 Alipay, 2 bank card).
    void sendChange(int withdrawTo, const std::string& accountName, const std::string& accountNumber,
        const std::string& bankId);
    bool isSending() const { return sending_; }

private:
    std::string title_;
    bool sending_ = false;
};
