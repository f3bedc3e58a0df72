#pragma once

#include <memory>
#include <string>

#include "app/Class/Me/MyMoney/PayoutAccountChangeScreen.h"
#include "platform/foundation/JSON.h"

class KSMMUserIInfoChooseBankView;
class UIButton;
class UILabel;
class UITextField;

// "修改银行卡": changes the number and the bank of the bound card, without a code, from the
// withdrawal screen, which gives the holder's name, the bank's name and key and the card number as
// it shows them. Saving an unchanged card goes back at once; a changed one is sent and, once
// accepted, the screen goes back. The number the server showed (possibly masked) is never sent:
// a new bank needs the full number typed. Made from the interface file of its name.
class KSMMUpdateCardInfoViewController : public PayoutAccountChangeScreen {
public:
    static constexpr const char* interfaceName = "KSMMUpdateCardInfoViewController";

    KSMMUpdateCardInfoViewController();
    static void registerInterface();

    std::weak_ptr<UILabel> accountNameLabel;
    std::weak_ptr<UIButton> bankButton;
    std::weak_ptr<UITextField> bankTextField;
    std::shared_ptr<KSMMUserIInfoChooseBankView> bankView;
    std::string userName;
    std::string bankName;
    std::string bankCardNumber;
    std::string bankId;

    void viewWillAppear(bool animated) override;

    virtual void bankNameClick();
    virtual void bankDidChoose(const JSON& bank);
    // Checks and sends the change; a tap while one is on its way does nothing.
    virtual void saveButtonClick();
};
