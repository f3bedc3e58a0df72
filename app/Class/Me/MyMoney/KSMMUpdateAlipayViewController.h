#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Me/MyMoney/PayoutAccountChangeScreen.h"

class UIButton;
class UILabel;
class UITextField;

// "修改支付宝": changes the bound Alipay account, without a code, from the withdrawal screen, which
// gives the holder's name and the account as it shows it. An unchanged account (the server's,
// possibly masked, text) is never sent: saving it goes back at once. A changed one is sent and,
// once accepted, the screen goes back. Made from the interface file of its name.
class KSMMUpdateAlipayViewController : public PayoutAccountChangeScreen {
public:
    static constexpr const char* interfaceName = "KSMMUpdateAlipayViewController";

    KSMMUpdateAlipayViewController();
    static void registerInterface();

    std::weak_ptr<UITextField> alipayNumberTextField;
    std::weak_ptr<UILabel> userNameLabel;
    std::optional<std::string> userName;
    std::optional<std::string> number;

    void viewWillAppear(bool animated) override;

    // Checks and sends the change; a tap while one is on its way does nothing.
    virtual void buttonClick();
};
