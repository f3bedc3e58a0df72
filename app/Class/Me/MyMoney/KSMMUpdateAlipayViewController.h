#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class UIButton;
class UILabel;
class UITextField;

// "修改支付宝": changes the bound Alipay account, without a code, from the withdrawal screen, which
// gives the holder's name and the account as it shows it. An unchanged account (the server's,
// possibly masked, text) is never sent: saving it goes back at once. A changed one is sent and,
// once accepted, the screen goes back. Made from the interface file of its name.
class KSMMUpdateAlipayViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "KSMMUpdateAlipayViewController";

    KSMMUpdateAlipayViewController();
    static void registerInterface();

    std::weak_ptr<UITextField> alipayNumberTextField;
    std::weak_ptr<UILabel> userNameLabel;
    std::weak_ptr<UIButton> saveButton;
    std::optional<std::string> userName;
    std::optional<std::string> number;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    // Checks and sends the change; a tap while one is on its way does nothing.
    virtual void buttonClick();

private:
    bool sending_ = false;
};
