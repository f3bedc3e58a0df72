/*
 * Builds and runs the Alipay change form: a read-only name, an account field and a save button
 * wired weakly to buttonClick. viewWillAppear fills the name and field from userName and number
 * each time the screen shows. Saving checks the field and goes back if the account still equals
 * number; otherwise it hands the name and account to sendChange with an empty bank key.
 */
#include "app/Class/Me/MyMoney/KSMMUpdateAlipayViewController.h"

#include "app/Class/Me/MyMoney/PayoutAccounts.h"
#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Text.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

namespace {

InterfaceRegistry::Objects buildAlipayChange(const std::shared_ptr<KSMMUpdateAlipayViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto panel = addWalletPanel(*root, nullptr, 10, 0);
    auto row = addWalletRow(*panel, "姓名", nullptr);
    auto name = addRowValue(*row);
    row = addWalletRow(*panel, "支付宝账号", row, true);
    auto account = addRowField(*row, "请输入支付宝账号");
    auto save = addWalletButton(*root, "保存", panel);
    if (owner) {
        owner->setView(root);
        owner->userNameLabel = name;
        owner->alipayNumberTextField = account;
        owner->saveButton = save;
        const std::weak_ptr<KSMMUpdateAlipayViewController> weakOwner = owner;
        // The save button holds the screen weakly, so a tap after the screen is released does
        // nothing.
        save->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->buttonClick();
        });
    }
    return { root };
}

} // namespace

KSMMUpdateAlipayViewController::KSMMUpdateAlipayViewController()
    : PayoutAccountChangeScreen(interfaceName, "修改支付宝")
{
}

void KSMMUpdateAlipayViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMUpdateAlipayViewController>(interfaceName, buildAlipayChange);
}

void KSMMUpdateAlipayViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // An absent value leaves the field empty, so its placeholder shows.
    if (auto account = alipayNumberTextField.lock())
        account->setText(number.value_or(""));
    if (auto name = userNameLabel.lock())
        name->setText(userName.value_or(""));
    placeBelowNavigationBarBeforeSystem11();
}

void KSMMUpdateAlipayViewController::buttonClick()
{
    if (isSending())
        return;
    auto field = alipayNumberTextField.lock();
    const std::string account = field ? field->text() : std::string();
    // Fewer than two characters is refused: an empty field or a single character gets the toast,
    // and nothing is sent.
    if (Text::characterCount(account) < 2) {
        showMessage(*view(), "请输入正确的支付宝账号", 1.0);
        return;
    }
    // The account shown is the server's display of it, not the account: unchanged, nothing to send.
    if (number && account == *number) {
        goBack();
        return;
    }
    const auto name = userNameLabel.lock();
    // The name sent is the label's text, which viewWillAppear set from userName; the empty last
    // argument is the bank key, which Alipay does not use.
    sendChange(kPayoutAlipay, name ? name->text() : std::string(), account, "");
}
