/*
 * Drives the withdrawal screen from one piece of server information held in datas: each appearance
 * reloads it, and its subscription fills the holder, balance, bound accounts and arrival times,
 * then opens the panel of a bound account. Which panel is visible is kept by the two tabs (the
 * selected one is disabled) and by the card panel's hidden flag; the fee preview, the "全部" fill
 * and the application all read it from there. Fee previews and information loads are numbered so
 * that only the latest reply lands, and applying_ blocks a second application until the first
 * answers. Missing accounts lead to the binding screen, bound ones to their change screen.
 */
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"

#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/KSMMUpdateAlipayViewController.h"
#include "app/Class/Me/MyMoney/KSMMUpdateCardInfoViewController.h"
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"
#include "app/Class/Me/MyMoney/PayoutAccounts.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MoneyText.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The helpers below lock a weak outlet and do nothing when the view is gone.
void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

// A gone label reads as the empty string.
std::string textOf(const std::weak_ptr<UILabel>& label)
{
    auto shown = label.lock();
    return shown ? shown->text() : std::string();
}

// A gone button counts as not enabled, so alipayPanelActive then reports the card panel.
bool isEnabled(const std::weak_ptr<UIButton>& button)
{
    auto shown = button.lock();
    return shown && shown->isEnabled();
}

void setPriority(const std::weak_ptr<NSLayoutConstraint>& constraint, UILayoutPriority priority)
{
    if (auto shown = constraint.lock())
        shown->setPriority(priority);
}

void setHidden(const std::weak_ptr<UIView>& view, bool hidden)
{
    if (auto shown = view.lock())
        shown->setHidden(hidden);
}

} // namespace

// Passes the interface name so the base controller builds its view from the interface file
// registered under it.
KSMMWithDrawalViewController::KSMMWithDrawalViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

const UIColor& KSMMWithDrawalViewController::arrivalChosenColor()
{
    // Built once on first use and shared by the interface file and selectArrivalTime.
    static const UIColor colour = UIColor::fromRGB255(6, 202, 52);
    return colour;
}

void KSMMWithDrawalViewController::setupUI()
{
    for (const auto& weakButton : { cardAllButton, alipayAllButton, doneButton, afterButton, nowButton }) {
        if (auto button = weakButton.lock()) {
            button->layer().setCornerRadius(3);
            button->setClipsToBounds(true);
        }
    }
    // Makes this screen the delegate of both amount fields, so their input filter and end of
    // editing come here.
    const auto self = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    for (const auto& weakField : { cardMoneyTextField, alipayMoneyTextField }) {
        if (auto field = weakField.lock())
            field->setDelegate(self);
    }
    // Only the two arrival buttons get the green border.
    for (const auto& weakButton : { afterButton, nowButton }) {
        if (auto button = weakButton.lock()) {
            button->layer().setBorderWidth(1);
            button->layer().setBorderColor(arrivalChosenColor());
        }
    }
}

void KSMMWithDrawalViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("提现"));
    view()->setBackgroundColor(kBackgroundGrayColor());
    // The card tab starts selected; a disabled tab means the selected one, which alipayPanelActive
    // relies on.
    if (auto tab = cardMenuButton.lock())
        tab->setEnabled(false);
    bindWithdrawInfo();
}

void KSMMWithDrawalViewController::bindWithdrawInfo()
{
    const std::weak_ptr<KSMMWithDrawalViewController> weakSelf
        = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    // Each new value of datas fills the screen; a missing or null value, such as the initial null,
    // is skipped.
    bag_.insert(datas.subscribeWeak(weakSelf, [](KSMMWithDrawalViewController& screen, const JSON& information) {
        if (!information.isMissingOrNull())
            screen.applyWithdrawInfo();
    }));
}

void KSMMWithDrawalViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The information is reloaded on each appearance, so a binding or change made on a pushed
    // screen shows on return.
    loadWithdrawInfo();
    for (const auto& weakField : { cardMoneyTextField, alipayMoneyTextField }) {
        if (auto field = weakField.lock())
            field->setText("");
    }
    // Zeroed without the "元" suffix, while the empty-amount preview writes "0.00元".
    setText(sxMoneyLabel, "0.00");
    setText(sjMoneyLabel, "0.00");
    placeBelowNavigationBarBeforeSystem11();
}

void KSMMWithDrawalViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // Ending editing asks the field's delegate, which previews the fee for the amount typed.
    view()->endEditing(true);
}

bool KSMMWithDrawalViewController::textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range,
    const std::string& replacement)
{
    return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(field, range, replacement);
}

bool KSMMWithDrawalViewController::textFieldShouldEndEditing(UITextField&)
{
    // Editing always ends; the preview is a side effect.
    requestWithdrawCharge();
    return true;
}

void KSMMWithDrawalViewController::loadWithdrawInfo()
{
    showLoading(*view(), kWaitingText);
    // Numbers this load; a reply whose number is no longer infoLoad_ belongs to an older load and
    // is dropped.
    const auto load = ++infoLoad_;
    const std::weak_ptr<KSMMWithDrawalViewController> weakSelf
        = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    postWithSession(apiUserCenterWithdrawApplyInfo(), {},
        [weakSelf, load](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            // A stale reply leaves the spinner for the newer load's reply to hide.
            if (!self || load != self->infoLoad_)
                return;
            hideLoading(*self->view());
            // Setting datas runs the subscription from bindWithdrawInfo, which calls
            // applyWithdrawInfo.
            self->datas.setValue(data);
        },
        [weakSelf, load](const Error& error, const std::string& message) {
            auto self = weakSelf.lock();
            if (self && load == self->infoLoad_)
                self->withdrawInfoDidFail(error, message);
        });
}

void KSMMWithDrawalViewController::withdrawInfoDidFail(const Error& error, const std::string& message)
{
    hideLoading(*view());
    // Any other failure, and a repeated -32 on the same screen, only shows the message.
    if (serverStatus(error) != incompleteAccountStatus || isShow) {
        showMessage(*view(), message, 1.0);
        return;
    }
    // The completion alert is offered once per screen; isShow is never reset here.
    isShow = true;
    auto self = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    MMLoginAlertWindow::show(message,
        [self](bool done, MMLoginAlertWindow&) {
            if (done)
                self->openAccountEditor();
        },
        "去完善", "取消", true, false);
}

void KSMMWithDrawalViewController::applyWithdrawInfo()
{
    const JSON information = datas.value();
    // The same holder name is shown on both panels.
    const std::string holder = information["accountName"].stringValue();
    setText(cardNameLabel, holder);
    setText(alipayNameLabel, holder);
    // For example, a money of 12.5 might read "12.50元", depending on moneyText.
    setText(useMoneyLabel, moneyText(information["money"]) + "元");

    const PayoutAccounts accounts = boundPayoutAccounts(information, true);
    // isAlipay and isCard are only set, never cleared, so an account seen once stays counted as
    // bound for this screen.
    if (!accounts.alipay.isNull()) {
        setText(alipayNumberLabel, accounts.alipay["accountNumberM"].stringValue());
        isAlipay = true;
    }
    if (!accounts.card.isNull()) {
        isCard = true;
        setText(cardNumberLabel, accounts.card["accountNumberM"].stringValue());
        setText(cardBankNameLabel, accounts.card["typeName"].stringValue());
    }
    // Each bankId of 9 sets the Alipay arrival text; any other row sets the card text, so the last
    // non-Alipay row wins.
    for (const JSON& row : information["bankChargeList"].arrayValue()) {
        const std::string arrival = arrivalTimeText(row["interBankTime"].intValue());
        if (row["bankId"].intValue() == kAlipayBankId)
            aliTime = arrival;
        else
            cardTime = arrival;
    }

    // The card panel is preferred when both are bound; with neither bound, the panels stay as they
    // were.
    if (isCard) {
        if (auto tab = cardMenuButton.lock())
            showCardPanel(*tab);
    } else if (isAlipay) {
        if (auto tab = alipayMenuButton.lock())
            showAlipayPanel(*tab);
    }
}

bool KSMMWithDrawalViewController::offerMissingAccount(bool bound, const std::string& message,
    void (KSMMWithDrawalViewController::*open)())
{
    // A bound account needs nothing, and the caller goes on to switch panels.
    if (bound)
        return false;
    auto self = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    // The closure holds a strong reference to the screen; confirming calls the given editor
    // through the member pointer.
    MMLoginAlertWindow::show(message,
        [self, open](bool done, MMLoginAlertWindow&) {
            if (done)
                ((*self).*open)();
        },
        "去完善", "取消", true, false);
    return true;
}

void KSMMWithDrawalViewController::showCardPanel(UIButton& sender)
{
    // A tap on an unbound tab only offers the completion and leaves the current panel selected.
    if (offerMissingAccount(isCard, "请完善您的银行账户信息", &KSMMWithDrawalViewController::openAccountEditor))
        return;
    showPanel(sender, false);
}

void KSMMWithDrawalViewController::showAlipayPanel(UIButton& sender)
{
    if (offerMissingAccount(isAlipay, "请完善您的支付宝账户信息", &KSMMWithDrawalViewController::openAlipayEditor))
        return;
    showPanel(sender, true);
}

void KSMMWithDrawalViewController::showPanel(UIButton& sender, bool alipay)
{
    // The "later" button shows the chosen kind's arrival text in both states, since the chosen
    // state is disabled.
    const std::string& arrival = alipay ? aliTime : cardTime;
    if (auto after = afterButton.lock()) {
        after->setTitle(arrival, UIControlState::Normal);
        after->setTitle(arrival, UIControlState::Disabled);
    }
    view()->endEditing(true);
    // The visible panel's top constraint gets 750 and the hidden one's 250, so the shown panel
    // takes the place under the tabs.
    setPriority(alipay ? cardTopCinstraint : alipayTopConstraint, 250);
    setPriority(alipay ? alipayTopConstraint : cardTopCinstraint, 750);
    setHidden(carBackView, alipay);
    setHidden(alipayBackView, !alipay);
    // Disabling the sender marks it selected, and enabling the other tab keeps exactly one
    // selected.
    sender.setEnabled(false);
    if (auto other = (alipay ? cardMenuButton : alipayMenuButton).lock())
        other->setEnabled(true);
    // The fee differs by kind, so it is previewed again for the now-visible field.
    requestWithdrawCharge();
}

void KSMMWithDrawalViewController::cardMenuButtonClick(UIButton& sender) { showCardPanel(sender); }

void KSMMWithDrawalViewController::alipayMenuButtonClick(UIButton& sender) { showAlipayPanel(sender); }

void KSMMWithDrawalViewController::nowButtonClick(UIButton& sender)
{
    if (auto other = afterButton.lock())
        selectArrivalTime(sender, *other);
}

void KSMMWithDrawalViewController::afterButtonClick(UIButton& sender)
{
    if (auto other = nowButton.lock())
        selectArrivalTime(sender, *other);
}

// The chosen button is disabled, so its title turns white on the green background; the other
// becomes tappable again.
void KSMMWithDrawalViewController::selectArrivalTime(UIButton& chosen, UIButton& other)
{
    chosen.setEnabled(false);
    chosen.setBackgroundColor(arrivalChosenColor());
    other.setBackgroundColor(UIColor::white());
    other.setEnabled(true);
    requestWithdrawCharge();
}

// The card tab is enabled only while the Alipay tab is selected.
bool KSMMWithDrawalViewController::alipayPanelActive() const { return isEnabled(cardMenuButton); }

// afterButton is disabled while it is chosen: chosen later gives 1, chosen now gives 2.
int KSMMWithDrawalViewController::toAccountTime() const { return isEnabled(afterButton) ? 2 : 1; }

void KSMMWithDrawalViewController::requestWithdrawCharge()
{
    const bool alipay = alipayPanelActive();
    auto field = (alipay ? alipayMoneyTextField : cardMoneyTextField).lock();
    const std::string typed = field ? field->text() : std::string();
    // A newer preview (or none) makes the replies on their way stale.
    const auto question = ++chargeQuestion_;
    // An empty amount zeroes the preview without asking the server, and the counter bump above
    // still drops any reply on its way.
    if (typed.empty()) {
        setText(sxMoneyLabel, "0.00元");
        setText(sjMoneyLabel, "0.00元");
        return;
    }
    // The fee of the amount the application will send: "8." goes as 8.00, as it would be applied
    // for; a text that is no amount goes as typed, for the server to refuse.
    const auto amount = withdrawalAmount(typed);
    const std::string money = amount ? amount->formatted(2) : typed;
    const std::weak_ptr<KSMMWithDrawalViewController> weakSelf
        = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    // Sent with toAccountTime and withdrawTo as strings, while applyWithdrawal sends them as
    // numbers.
    postWithSession(apiUserCenterWithdrawCharge(),
        { { "money", money }, { "toAccountTime", std::to_string(toAccountTime()) },
            { "withdrawTo", std::to_string(alipay ? kPayoutAlipay : kPayoutBankCard) } },
        [weakSelf, question](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self || question != self->chargeQuestion_)
                return;
            // The fee and the arriving amount come from payServer and factMonery.
            setText(self->sxMoneyLabel, moneyText(data["payServer"]) + "元");
            setText(self->sjMoneyLabel, moneyText(data["factMonery"]) + "元");
        },
        [weakSelf, question](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            // A failed preview only shows its message; the labels keep their last values.
            if (self && question == self->chargeQuestion_)
                showMessage(*self->view(), message, 1.0);
        });
}

void KSMMWithDrawalViewController::allButtonClick()
{
    view()->endEditing(true);
    auto panel = carBackView.lock();
    // A hidden card panel means the Alipay field; when the panel is gone, the card field is used.
    auto field = (panel && panel->isHidden() ? alipayMoneyTextField : cardMoneyTextField).lock();
    if (field)
        field->setText(moneyText(datas.value()["money"]));
    requestWithdrawCharge();
}

void KSMMWithDrawalViewController::withDrawalButtonClick()
{
    if (applying_)
        return;
    view()->endEditing(true);
    auto panel = carBackView.lock();
    // The kind is read from the card panel's visibility, which showPanel keeps in step with the
    // tabs.
    const bool alipay = panel && panel->isHidden();
    if (alipay ? !isAlipay : !isCard) {
        showMessage(*view(), alipay ? "请完善您的支付宝账户信息" : "请完善您的银行账户信息", 1.0);
        return;
    }
    auto field = (alipay ? alipayMoneyTextField : cardMoneyTextField).lock();
    if (!field) {
        showMessage(*view(), "请输入提现金额", 1.0);
        return;
    }
    const Decimal balance = decimalValue(datas.value()["money"]);
    // The typed text is checked against the balance; the first problem is shown and nothing is
    // sent.
    if (const auto problem = withdrawalAmountProblem(field->text(), balance)) {
        showMessage(*view(), *problem, 1.0);
        return;
    }
    // Sent with two decimals, the same form the fee preview uses.
    applyWithdrawal(alipay ? kPayoutAlipay : kPayoutBankCard, withdrawalAmount(field->text())->formatted(2));
}

void KSMMWithDrawalViewController::applyWithdrawal(int withdrawTo, const std::string& money)
{
    // Cleared by either reply; if the screen is gone by then, nothing is reset.
    applying_ = true;
    showLoading(*view(), kWaitingText);
    const std::weak_ptr<KSMMWithDrawalViewController> weakSelf
        = std::static_pointer_cast<KSMMWithDrawalViewController>(sharedController());
    postWithSession(apiUserCenterWithdrawApply(),
        { { "withdrawTo", withdrawTo }, { "money", money }, { "toAccountTime", toAccountTime() } },
        [weakSelf](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->applying_ = false;
            hideLoading(*self->view());
            // The success data is taken as the trade number of the new withdrawal.
            self->openWithdrawDetail(data.stringValue());
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->applying_ = false;
            hideLoading(*self->view());
            showMessage(*self->view(), message, 1.0);
        });
}

void KSMMWithDrawalViewController::openWithdrawDetail(const std::string& tradeNo)
{
    auto detail = std::make_shared<MMWDDetailViewController>();
    detail->viewModel->tradeNo.accept(tradeNo);
    show(detail, nullptr);
}

void KSMMWithDrawalViewController::cardEditButtonClick() { openAccountEditor(); }

void KSMMWithDrawalViewController::alipayButtonClick() { openAlipayEditor(); }

void KSMMWithDrawalViewController::openAccountEditor()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Without a bound card, this opens the binding screen with its defaults.
    if (!isCard) {
        navigation->pushViewController(std::make_shared<KSMMUserInfoViewController>(), true);
        return;
    }
    auto change = std::make_shared<KSMMUpdateCardInfoViewController>();
    change->userName = textOf(cardNameLabel);
    change->bankName = textOf(cardBankNameLabel);
    change->bankCardNumber = textOf(cardNumberLabel);
    // The bank id comes from the top of the withdrawal information, not from the card entry.
    change->bankId = datas.value()["bankId"].stringValue();
    navigation->pushViewController(change, true);
}

void KSMMWithDrawalViewController::openAlipayEditor()
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (!isAlipay) {
        auto binding = std::make_shared<KSMMUserInfoViewController>();
        // Opens the binding screen on its Alipay tab.
        binding->isCard.setValue(false);
        navigation->pushViewController(binding, true);
        return;
    }
    // An empty label becomes no value, so the change screen gets nothing rather than an empty
    // string.
    const auto textOrNone = [](const std::weak_ptr<UILabel>& label) -> std::optional<std::string> {
        const std::string shown = textOf(label);
        if (shown.empty())
            return std::nullopt;
        return shown;
    };
    auto change = std::make_shared<KSMMUpdateAlipayViewController>();
    change->number = textOrNone(alipayNumberLabel);
    change->userName = textOrNone(alipayNameLabel);
    navigation->pushViewController(change, true);
}
