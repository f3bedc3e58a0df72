/*
 * Builds and runs the bank card change form: a read-only holder name, a bank button that opens the
 * bank chooser, a number field and a save button, all filled from the caller's fields in
 * viewWillAppear. The chooser is held in bankView, and its choice updates bankId and the bank
 * button's title. saveButtonClick compares that title with bankName to tell whether the bank
 * changed. A save then goes back, asks for the full number, or hands the name, number and bankId
 * to sendChange.
 */
#include "app/Class/Me/MyMoney/KSMMUpdateCardInfoViewController.h"

#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"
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

InterfaceRegistry::Objects buildCardChange(const std::shared_ptr<KSMMUpdateCardInfoViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto panel = addWalletPanel(*root, nullptr, 10, 0);
    auto row = addWalletRow(*panel, "持卡人", nullptr);
    auto name = addRowValue(*row);
    row = addWalletRow(*panel, "开户银行", row);
    auto bank = addRowChoiceButton(*row, "请选择开户银行");
    bank->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    row = addWalletRow(*panel, "银行卡号", row, true);
    auto number = addRowField(*row, "请输入银行卡号");
    // Card numbers are typed on a number pad.
    number->setKeyboardType(UIKeyboardType::NumberPad);
    auto save = addWalletButton(*root, "保存", panel);
    if (owner) {
        owner->setView(root);
        owner->accountNameLabel = name;
        owner->bankButton = bank;
        owner->bankTextField = number;
        owner->saveButton = save;
        const std::weak_ptr<KSMMUpdateCardInfoViewController> weakOwner = owner;
        bank->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->bankNameClick();
        });
        save->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->saveButtonClick();
        });
    }
    return { root };
}

// Gives an empty string when the field is gone, which then fails the length check.
std::string textOf(const std::weak_ptr<UITextField>& field)
{
    auto shown = field.lock();
    return shown ? shown->text() : std::string();
}

} // namespace

KSMMUpdateCardInfoViewController::KSMMUpdateCardInfoViewController()
    : PayoutAccountChangeScreen(interfaceName, "修改银行卡")
{
}

void KSMMUpdateCardInfoViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMUpdateCardInfoViewController>(interfaceName, buildCardChange);
}

void KSMMUpdateCardInfoViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    if (auto name = accountNameLabel.lock())
        name->setText(userName);
    if (auto bank = bankButton.lock())
        bank->setTitle(bankName, UIControlState::Normal);
    if (auto number = bankTextField.lock())
        number->setText(bankCardNumber);
    placeBelowNavigationBarBeforeSystem11();
}

void KSMMUpdateCardInfoViewController::bankNameClick()
{
    // Closes the keyboard so it does not cover the chooser.
    view()->endEditing(true);
    // The chooser opens with the current bankId marked, and one handler serves both its own
    // callback and its list's. Any earlier chooser is hidden and dropped before the new one is
    // stored. The handler holds the screen strongly for as long as the chooser lives.
    auto chooser = KSMMUserIInfoChooseBankView::show(bankId);
    auto self = std::static_pointer_cast<KSMMUpdateCardInfoViewController>(sharedController());
    const auto choose = [self](const JSON& bank) { self->bankDidChoose(bank); };
    chooser->callBack = choose;
    chooser->tableView->callBack = choose;
    KSMMUserIInfoChooseBankView::letGo(bankView);
    bankView = chooser;
}

void KSMMUpdateCardInfoViewController::bankDidChoose(const JSON& bank)
{
    // bankId takes the chosen entry's key and the button takes its value; the chooser is then
    // hidden and released.
    bankId = bank["key"].stringValue();
    if (auto button = bankButton.lock())
        button->setTitle(bank["value"].stringValue(), UIControlState::Normal);
    KSMMUserIInfoChooseBankView::letGo(bankView);
}

void KSMMUpdateCardInfoViewController::saveButtonClick()
{
    if (isSending())
        return;
    const std::string number = textOf(bankTextField);
    if (Text::characterCount(number) < 2) {
        showMessage(*view(), "请输入正确的银行卡号", 1.0);
        return;
    }
    auto bank = bankButton.lock();
    // The bank counts as kept when the button title still equals the given bankName, for example
    // after the user picks another bank and then the original one again.
    const bool bankKept = bank && bank->titleForState(UIControlState::Normal).value_or("") == bankName;
    // Traced: the same number and the same bank goes back without sending; the same number with
    // another bank asks for the full number; any other number is sent with the current bankId.
    if (number == bankCardNumber) {
        if (bankKept) {
            goBack();
            return;
        }
        // The number shown is the server's display of the card, not the card: a new bank needs
        // the whole number.
        showMessage(*view(), "请重新输入完整的银行卡号", 1.0);
        return;
    }
    const auto name = accountNameLabel.lock();
    sendChange(kPayoutBankCard, name ? name->text() : std::string(), number, bankId);
}
