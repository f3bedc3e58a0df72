// The interface file "KSMMUserInfoViewController": the bank-card and Alipay tabs, each panel's
// name, ID number and account (the card with its bank) and its save button.
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"

#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Vertical gap between each panel and its save button.
constexpr CGFloat buttonSpacing = 30;

// The name and ID rows both panels begin with; lastRow lets the caller chain its next row below
// them.
struct IdentityRows {
    std::shared_ptr<UIView> lastRow;
    std::shared_ptr<UITextField> name;
    std::shared_ptr<UITextField> idNumber;
};

// The name row is the panel's first (no previous row), and the ID row is chained below it.
IdentityRows addIdentityRows(UIView& panel)
{
    IdentityRows rows;
    auto row = addWalletRow(panel, "真实姓名", nullptr);
    rows.name = addRowField(*row, "请输入真实姓名");
    rows.lastRow = addWalletRow(panel, "身份证号", row);
    rows.idNumber = addRowField(*rows.lastRow, "请输入身份证号");
    return rows;
}

// Builds both panels on the same tabs; the Alipay panel and its button start hidden, so the card
// form shows first. Without an owner, the views are built but nothing is stored or wired.
InterfaceRegistry::Objects buildAccounts(const std::shared_ptr<KSMMUserInfoViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    const AccountTabs tabs = addAccountTabs(*root);

    auto cardPanel = addWalletPanel(*root, tabs.bar, 10, 0);
    const IdentityRows cardIdentity = addIdentityRows(*cardPanel);
    auto row = addWalletRow(*cardPanel, "银行卡号", cardIdentity.lastRow);
    auto cardNumber = addRowField(*row, "请输入银行卡号");
    // Bank-card numbers are digits only.
    cardNumber->setKeyboardType(UIKeyboardType::NumberPad);
    row = addWalletRow(*cardPanel, "开户银行", row, true);
    auto bank = addRowChoiceButton(*row, "请选择开户银行");
    // Filled by addWalletButton with the button's top constraint and stored as
    // cardUpdateViewConstraint.
    std::shared_ptr<NSLayoutConstraint> cardButtonTop;
    auto cardSave = addWalletButton(*root, "确认绑定", cardPanel, buttonSpacing, &cardButtonTop);

    auto alipayPanel = addWalletPanel(*root, tabs.bar, 10, 0);
    alipayPanel->setHidden(true);
    const IdentityRows alipayIdentity = addIdentityRows(*alipayPanel);
    row = addWalletRow(*alipayPanel, "支付宝账号", alipayIdentity.lastRow, true);
    auto alipayAccount = addRowField(*row, "请输入支付宝账号");
    // The same out-parameter for the Alipay button, stored as updateViewConstraint.
    std::shared_ptr<NSLayoutConstraint> alipayButtonTop;
    auto alipaySave = addWalletButton(*root, "确认绑定", alipayPanel, buttonSpacing, &alipayButtonTop);
    alipaySave->setHidden(true);

    if (owner) {
        owner->setView(root);
        owner->cardMenuButton = tabs.card;
        owner->alipauMenuButton = tabs.alipay;
        owner->cardBackView = cardPanel;
        owner->userNameTextField = cardIdentity.name;
        owner->userIdTextField = cardIdentity.idNumber;
        owner->cardNumberTextField = cardNumber;
        owner->cardAddressButton = bank;
        owner->updateButton = cardSave;
        owner->cardUpdateViewConstraint = cardButtonTop;
        owner->alipayBackView = alipayPanel;
        owner->aliUserNameTextField = alipayIdentity.name;
        owner->aliUserIdTextField = alipayIdentity.idNumber;
        owner->alipayAccountTextField = alipayAccount;
        owner->alipayUpdateButton = alipaySave;
        owner->updateViewConstraint = alipayButtonTop;
        // The buttons capture the screen weakly, so they do not keep it alive; a tap after it is
        // gone does nothing.
        const std::weak_ptr<KSMMUserInfoViewController> weakOwner = owner;
        cardSave->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->cardUpdateButtonClick();
        });
        alipaySave->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->alipayUpdateButtonClick();
        });
    }
    // Only the root view is returned; the controls reach the screen through the fields set above.
    return { root };
}

} // namespace

void KSMMUserInfoViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMUserInfoViewController>(interfaceName, buildAccounts);
}
