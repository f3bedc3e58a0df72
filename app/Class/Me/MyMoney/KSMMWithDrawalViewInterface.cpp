// The interface file "KSMMWithDrawalViewController": the bank-card and Alipay tabs over their
// panels, the balance with the arrival times, the fee and the amount that arrives, and the button.
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"

#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The controls of one account panel, copied into the screen's outlets by buildWithdrawal.
struct AccountPanel {
    std::shared_ptr<UIView> panel;
    std::shared_ptr<NSLayoutConstraint> top;
    std::shared_ptr<UILabel> name;
    std::shared_ptr<UIButton> edit;
    std::shared_ptr<UILabel> bank;
    std::shared_ptr<UILabel> number;
    std::shared_ptr<UITextField> amount;
    std::shared_ptr<UIButton> all;
};

// A panel of three rows under the tabs: the holder with the edit button, the account, the amount
// with "全部". Both panels take the same place; the hidden one gives way.
AccountPanel addAccountPanel(UIView& root, const std::shared_ptr<UIView>& tabs, const std::string& holderCaption,
    const std::string& accountCaption, UILayoutPriority priority)
{
    AccountPanel made;
    made.panel = UIView::create();
    made.panel->setBackgroundColor(UIColor::white());
    root.addSubview(made.panel);
    makeConstraints(made.panel, [&](ConstraintMaker& make) {
        // Both panels pin their top 10 points under the tabs; the stored constraint lets showPanel
        // swap the priorities, so the visible panel's 750 wins over the hidden one's 250.
        made.top = make.top.equalTo(bottomOf(tabs)).offset(10).priority(priority).constraint();
        make.horizontalEdges.equalToSuperview();
    });
    auto row = addWalletRow(*made.panel, holderCaption, nullptr);
    made.name = addRowValue(*row);
    made.edit = addRowSideButton(*row, "修改");
    row = addWalletRow(*made.panel, accountCaption, row);
    // Bank name and number share the account row; the number is right-aligned, so the two sit at
    // opposite ends.
    made.bank = addRowValue(*row);
    made.number = addRowValue(*row);
    made.number->setTextAlignment(NSTextAlignment::Right);
    row = addWalletRow(*made.panel, "提现金额", row, true);
    made.all = addRowSideButton(*row, "全部");
    // The amount field fills the row up to the "全部" button, which is why the button is added
    // first.
    made.amount = addRowFieldBeforeButton(*row, "请输入提现金额", made.all);
    // The decimal pad allows amounts like 8.50; the screen's input filter further restricts the
    // text.
    made.amount->setKeyboardType(UIKeyboardType::DecimalPad);
    return made;
}

// The disabled state stands for chosen: selectArrivalTime disables the chosen button, and its
// title turns white on the green background.
std::shared_ptr<UIButton> makeArrivalButton(const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(13));
    button->setBackgroundColor(UIColor::white());
    return button;
}

// Wires a tap to an action on the screen, holding the screen weakly so a tap after it is gone does
// nothing.
template <class Action>
void connect(const std::shared_ptr<UIButton>& button, const std::weak_ptr<KSMMWithDrawalViewController>& owner,
    Action action)
{
    button->addTarget(UIControlEvents::TouchUpInside, [owner, action](UIControl& sender) {
        if (auto screen = owner.lock())
            action(*screen, static_cast<UIButton&>(sender));
    });
}

// Builds the tabs, both account panels, the summary and the apply button; without an owner,
// nothing is stored or wired.
InterfaceRegistry::Objects buildWithdrawal(const std::shared_ptr<KSMMWithDrawalViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    const AccountTabs tabs = addAccountTabs(*root);
    // The card panel starts visible with the stronger top constraint; the Alipay panel starts
    // hidden with 250.
    const AccountPanel card = addAccountPanel(*root, tabs.bar, "持卡人", "银行卡", 750);
    const AccountPanel alipay = addAccountPanel(*root, tabs.bar, "姓名", "支付宝", 250);
    alipay.panel->setHidden(true);

    // The summary is placed under the card panel, 10 points down.
    auto summary = addWalletPanel(*root, card.panel, 10, 0);
    auto row = addWalletRow(*summary, "可提现金额", nullptr);
    auto balance = addRowValue(*row);
    row = addWalletRow(*summary, "到账时间", row);
    auto now = makeArrivalButton("实时到账");
    auto later = makeArrivalButton("2小时内");
    // The arrival sent while the user has chosen none is the immediate one: it shows as chosen.
    now->setEnabled(false);
    // Matches the look selectArrivalTime gives a chosen button, so "实时到账" shows as chosen before
    // any tap.
    now->setBackgroundColor(KSMMWithDrawalViewController::arrivalChosenColor());
    row->addSubview(now);
    row->addSubview(later);
    makeConstraints(now, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(kWalletInset + 90);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 90, 30 });
    });
    makeConstraints(later, [&](ConstraintMaker& make) {
        // The later button sits 12 points right of the immediate one, both 90 by 30 and centred in
        // the row.
        make.left.equalTo(rightOf(now)).offset(12);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 90, 30 });
    });
    row = addWalletRow(*summary, "手续费", row);
    auto fee = addRowValue(*row);
    row = addWalletRow(*summary, "实际到账", row, true);
    auto arriving = addRowValue(*row);
    // The apply button goes under the summary.
    auto done = addWalletButton(*root, "申请提现", summary);

    if (owner) {
        owner->setView(root);
        owner->cardMenuButton = tabs.card;
        owner->alipayMenuButton = tabs.alipay;
        // The card panel's hidden flag is what allButtonClick and withDrawalButtonClick read to
        // know the active kind.
        owner->carBackView = card.panel;
        owner->cardTopCinstraint = card.top;
        owner->cardNameLabel = card.name;
        owner->cardBankNameLabel = card.bank;
        owner->cardNumberLabel = card.number;
        owner->cardMoneyTextField = card.amount;
        owner->cardUpdateButton = card.edit;
        owner->cardAllButton = card.all;
        owner->alipayBackView = alipay.panel;
        owner->alipayTopConstraint = alipay.top;
        owner->alipayNameLabel = alipay.name;
        owner->alipayNumberLabel = alipay.number;
        owner->alipayMoneyTextField = alipay.amount;
        owner->alipayUpdateButton = alipay.edit;
        owner->alipayAllButton = alipay.all;
        owner->useMoneyLabel = balance;
        owner->nowButton = now;
        owner->afterButton = later;
        owner->sxMoneyLabel = fee;
        owner->sjMoneyLabel = arriving;
        owner->doneButton = done;
        using Screen = KSMMWithDrawalViewController;
        const std::weak_ptr<Screen> weakOwner = owner;
        connect(tabs.card, weakOwner, [](Screen& screen, UIButton& sender) { screen.cardMenuButtonClick(sender); });
        connect(tabs.alipay, weakOwner, [](Screen& screen, UIButton& sender) { screen.alipayMenuButtonClick(sender); });
        connect(now, weakOwner, [](Screen& screen, UIButton& sender) { screen.nowButtonClick(sender); });
        connect(later, weakOwner, [](Screen& screen, UIButton& sender) { screen.afterButtonClick(sender); });
        // Both "全部" buttons share one action, which fills whichever amount field is visible.
        connect(card.all, weakOwner, [](Screen& screen, UIButton&) { screen.allButtonClick(); });
        connect(alipay.all, weakOwner, [](Screen& screen, UIButton&) { screen.allButtonClick(); });
        connect(done, weakOwner, [](Screen& screen, UIButton&) { screen.withDrawalButtonClick(); });
        // The edit buttons open the change screen for a bound account and the binding screen
        // otherwise.
        connect(card.edit, weakOwner, [](Screen& screen, UIButton&) { screen.cardEditButtonClick(); });
        connect(alipay.edit, weakOwner, [](Screen& screen, UIButton&) { screen.alipayButtonClick(); });
    }
    return { root };
}

} // namespace

void KSMMWithDrawalViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMWithDrawalViewController>(interfaceName, buildWithdrawal);
}
