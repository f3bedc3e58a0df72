/*
 * Runs the payout-account screen. viewDidLoad wires the tab taps and the isCard and isUpdate
 * variables to switchPanel and showBoundAccounts, then asks the server for the bound accounts and
 * for the phone and WeChat binding. A save first needs the accounts known. With none bound, it
 * checks holder, account and binding and opens the code window, whose code goes to setWithdrawInfo
 * with everything else. With one bound, it checks the number and sends editBankCard without a
 * code. Request replies and tap handlers hold the screen weakly and do nothing once it is gone,
 * except that the code window is still closed or shown the failure.
 */
#include "app/Class/Me/MyMoney/KSMMUserInfoViewController.h"

#include "app/Class/Alert/BindingPrompt.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/MyMoney/EditBankCardRequest.h"
#include "app/Class/Me/MyMoney/KSMMUserIInfoChooseBankView.h"
#include "app/Class/Me/MyMoney/KSMMWithDrawalViewController.h"
#include "app/Class/Me/MyMoney/PayoutAccounts.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"

namespace {

constexpr std::size_t shortestName = 2;
constexpr std::size_t shortestAccount = 2;

std::string textOf(const std::weak_ptr<UITextField>& field)
{
    // A field that no longer exists reads as empty text.
    auto shown = field.lock();
    return shown ? shown->text() : std::string();
}

bool tooShort(const std::weak_ptr<UITextField>& field, std::size_t shortest)
{
    // A missing field counts as too short, so a save is refused rather than sent with empty text;
    // e.g. one character against a shortest of 2 fails.
    return !field.lock() || Text::characterCount(textOf(field)) < shortest;
}

void setText(const std::weak_ptr<UITextField>& field, const std::string& text)
{
    if (auto shown = field.lock())
        shown->setText(text);
}

void showBank(const std::weak_ptr<UIButton>& button, const std::string& name)
{
    if (auto shown = button.lock()) {
        shown->setTitle(name, UIControlState::Normal);
        shown->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    }
}

// Taps of the button run `action` on the screen, held weakly.
void onTap(rx::DisposeBag& bag, const std::weak_ptr<UIButton>& button,
    const std::weak_ptr<KSMMUserInfoViewController>& screen, std::function<void(KSMMUserInfoViewController&)> action)
{
    auto shown = button.lock();
    if (!shown)
        return;
    // The subscription lives in the screen's bag, and the screen is captured weakly so the
    // button's handler does not keep its own screen alive.
    bag.insert(shown->tap().subscribe([screen, action](const rx::Unit&) {
        if (auto self = screen.lock())
            action(*self);
    }));
}

} // namespace

KSMMUserInfoViewController::KSMMUserInfoViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void KSMMUserInfoViewController::setupUI()
{
    // Both save buttons get 3-point rounded corners; clipping is needed for the rounding to cut
    // their background.
    for (const auto& weakButton : { updateButton, alipayUpdateButton }) {
        if (auto button = weakButton.lock()) {
            button->layer().setCornerRadius(3);
            button->setClipsToBounds(true);
        }
    }
}

void KSMMUserInfoViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("我的银行卡"));
    view()->setBackgroundColor(kBackgroundGrayColor());
    // Bindings come before the requests: were isUpdate already true when subscribed, skip(1) would
    // drop that value and the bound accounts would never be filled in.
    bindActions();
    loadWithdrawInfo();
    loadBindInfo();
}

void KSMMUserInfoViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void KSMMUserInfoViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // A touch on the background closes the keyboard.
    view()->endEditing(true);
}

void KSMMUserInfoViewController::bindActions()
{
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    // No skip here, so switchPanel runs at once with the opener's isCard and sets up the first
    // panel.
    bag_.insert(isCard.subscribeWeak(weakSelf, [](KSMMUserInfoViewController& screen, bool card) {
        screen.switchPanel(card);
    }));
    onTap(bag_, alipauMenuButton, weakSelf, [](KSMMUserInfoViewController& screen) { screen.isCard.setValue(false); });
    onTap(bag_, cardMenuButton, weakSelf, [](KSMMUserInfoViewController& screen) { screen.isCard.setValue(true); });
    // skip(1) drops the value isUpdate holds at subscription, so showBoundAccounts runs only when
    // it changes later.
    bag_.insert(isUpdate.skip(1).subscribeWeak(weakSelf, [](KSMMUserInfoViewController& screen, bool update) {
        screen.showBoundAccounts(update);
    }));
    onTap(bag_, cardAddressButton, weakSelf, [](KSMMUserInfoViewController& screen) { screen.showBankChooser(); });
}

void KSMMUserInfoViewController::loadWithdrawInfo()
{
    accounts_ = Accounts::loading;
    // Each load gets a new number; a reply whose number is no longer the latest is dropped, so a
    // retry's answer is not overwritten by an older one.
    const auto load = ++accountsLoad_;
    showLoading(*view(), kWaitingText);
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    postWithSession(apiUserCenterWithdrawApplyInfo(), {},
        [weakSelf, load](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self || load != self->accountsLoad_)
                return;
            self->accounts_ = Accounts::known;
            self->applyWithdrawInfo(data);
        },
        [weakSelf, load](const Error& error, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self || load != self->accountsLoad_)
                return;
            // On success the loading indicator is hidden by applyWithdrawInfo; this path hides it
            // itself.
            hideLoading(*self->view());
            // "Complete the account information first" is the server's word that the user has no
            // account yet: a first binding, which is what the withdrawal screen's 去完善 opens.
            if (serverStatus(error) == KSMMWithDrawalViewController::incompleteAccountStatus) {
                self->accounts_ = Accounts::known;
                return;
            }
            // Without the accounts the screen cannot tell a first binding from a change: it says
            // why and asks again at the next save.
            self->accounts_ = Accounts::failed;
            showMessage(*self->view(), message, 1.0);
        });
}

bool KSMMUserInfoViewController::accountsKnown()
{
    // A failed load is retried here and still answers false, so that save does nothing. A second
    // tap after the reply proceeds. While loading, taps are ignored silently.
    if (accounts_ == Accounts::failed)
        loadWithdrawInfo();
    return accounts_ == Accounts::known;
}

void KSMMUserInfoViewController::loadBindInfo()
{
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    // A failed request is ignored: bindInfo keeps what the opener gave, and if that is null,
    // bindUnless later reports the binding information as missing.
    getWithSession(apiUserCenterGetMobileWeChat(), {},
        [weakSelf](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->bindInfo = data;
        },
        [](const Error&, const std::string&) {});
}

void KSMMUserInfoViewController::applyWithdrawInfo(const JSON& information)
{
    hideLoading(*view());
    userInfo.setValue(information);
    const PayoutAccounts accounts = boundPayoutAccounts(information, false);
    // Only accounts the reply contains replace the stored ones; a null one leaves the earlier
    // value in place.
    if (!accounts.alipay.isNull())
        alipay = accounts.alipay;
    if (!accounts.card.isNull())
        card = accounts.card;
    // One bound account of either kind switches both panels to update mode, since the holder's
    // identity is shared.
    if (!accounts.alipay.isNull() || !accounts.card.isNull())
        isUpdate.setValue(true);
}

void KSMMUserInfoViewController::switchPanel(bool showsCard)
{
    // The tab of the shown panel is disabled, so only the other tab reacts to taps.
    if (auto tab = cardMenuButton.lock())
        tab->setEnabled(!showsCard);
    if (auto tab = alipauMenuButton.lock())
        tab->setEnabled(showsCard);
    for (const auto& [view, hidden] : { std::pair { cardBackView, !showsCard }, std::pair { alipayBackView, showsCard } }) {
        if (auto shown = view.lock())
            shown->setHidden(hidden);
    }
    if (auto button = alipayUpdateButton.lock())
        button->setHidden(showsCard);
    if (auto button = updateButton.lock())
        button->setHidden(!showsCard);
    // Editing ends so the keyboard of a field in the now hidden panel does not stay up.
    view()->endEditing(true);
    setTitle(std::string(showsCard ? "我的银行卡" : "我的支付宝"));
}

void KSMMUserInfoViewController::showBoundAccounts(bool update)
{
    // Update mode never turns back, so a false value has nothing to undo.
    if (!update)
        return;
    for (const auto& weakButton : { updateButton, alipayUpdateButton }) {
        if (auto button = weakButton.lock())
            button->setTitle(std::string("修改"), UIControlState::Normal);
    }
    const std::string alipayAccount = alipay["accountNumberM"].stringValue();
    setText(alipayAccountTextField, alipayAccount);
    // An empty account is not remembered as a server number, so an empty field later fails the
    // length check rather than the "enter the complete number" check.
    shownAlipayAccount_ = alipayAccount.empty() ? std::nullopt : std::optional(alipayAccount);
    const JSON information = userInfo.value();
    fillIdentity(information["accountName"].stringValue(), information["idNo"].stringValue());
    // Without a bound card the card panel keeps what the user entered and bankId stays as it was.
    if (card.isMissingOrNull())
        return;
    // The bank comes from the account reply, not from the card entry, and is what a later save
    // sends unless the user picks another bank.
    bankId = information["bankId"].stringValue();
    const std::string cardNumber = card["accountNumberM"].stringValue();
    setText(cardNumberTextField, cardNumber);
    shownCardNumber_ = cardNumber;
    showBank(cardAddressButton, card["typeName"].stringValue());
}

void KSMMUserInfoViewController::fillIdentity(const std::string& name, const std::string& idNumber)
{
    // Both panels get the same name and ID number, and all four fields are locked.
    for (const auto& [field, text] : { std::pair { userNameTextField, name }, std::pair { aliUserNameTextField, name },
             std::pair { userIdTextField, idNumber }, std::pair { aliUserIdTextField, idNumber } }) {
        if (auto shown = field.lock()) {
            shown->setText(text);
            shown->setEnabled(false);
        }
    }
}

void KSMMUserInfoViewController::showBankChooser()
{
    view()->endEditing(true);
    // The chooser ticks the current bankId and replaces any chooser still held in bankView; hiding
    // it lets it go again.
    KSMMUserIInfoChooseBankView::showFor(std::static_pointer_cast<KSMMUserInfoViewController>(sharedController()),
        &KSMMUserInfoViewController::bankView, &KSMMUserInfoViewController::bankDidChoose, bankId);
}

void KSMMUserInfoViewController::bankDidChoose(const JSON& bank)
{
    bankId = bank["key"].stringValue();
    // The button shows the bank's name in the dark text colour, the same look as a bank loaded
    // from the server.
    showBank(cardAddressButton, bank["value"].stringValue());
    // Choosing a bank leaves the chooser up, so the screen lets it go here to close it.
    KSMMUserIInfoChooseBankView::letGo(bankView);
}

bool KSMMUserInfoViewController::showsServerNumber(const std::weak_ptr<UITextField>& field,
    const std::optional<std::string>& shown)
{
    // E.g. the server's "accountNumberM" still untouched in the field matches, and the save asks
    // for the complete number instead of sending it back.
    return shown && textOf(field) == *shown;
}

void KSMMUserInfoViewController::cardUpdateButtonClick()
{
    // Order of checks: accounts known, then first binding or change, then number length, server
    // number and bank, each stopping at its first failure with a one-second message.
    if (!accountsKnown())
        return;
    if (!isUpdate.value()) {
        bindCard();
        return;
    }
    view()->endEditing(true);
    if (tooShort(cardNumberTextField, shortestAccount)) {
        showMessage(*view(), "请输入正确的银行卡号", 1.0);
        return;
    }
    if (showsServerNumber(cardNumberTextField, shownCardNumber_)) {
        showMessage(*view(), "请重新输入完整的银行卡号", 1.0);
        return;
    }
    if (bankId.empty()) {
        showMessage(*view(), "请输入开户行地址", 1.0);
        return;
    }
    // A change sends the name field as is, even though it is locked.
    editBankCard(kPayoutBankCard, textOf(userNameTextField), textOf(cardNumberTextField), bankId);
}

void KSMMUserInfoViewController::alipayUpdateButtonClick()
{
    if (!accountsKnown())
        return;
    if (!isUpdate.value()) {
        bindAlipay();
        return;
    }
    view()->endEditing(true);
    if (tooShort(alipayAccountTextField, shortestAccount)) {
        showMessage(*view(), "请输入正确的支付宝账号", 1.0);
        return;
    }
    if (showsServerNumber(alipayAccountTextField, shownAlipayAccount_)) {
        showMessage(*view(), "请重新输入完整的支付宝账号", 1.0);
        return;
    }
    // Alipay has no bank, so an empty bank identifier is sent.
    editBankCard(kPayoutAlipay, textOf(aliUserNameTextField), textOf(alipayAccountTextField), "");
}

void KSMMUserInfoViewController::bindCard()
{
    view()->endEditing(true);
    // Problems are found in order name, ID number, card number, bank; only the first is kept and
    // shown.
    auto problem = holderProblem(userNameTextField, userIdTextField);
    if (!problem && tooShort(cardNumberTextField, shortestAccount))
        problem = "请输入正确的银行卡号";
    if (!problem && bankId.empty())
        problem = "请输入开户行地址";
    bindUnless(problem, &KSMMUserInfoViewController::cardCodeDidEnter);
}

void KSMMUserInfoViewController::bindAlipay()
{
    view()->endEditing(true);
    auto problem = holderProblem(aliUserNameTextField, aliUserIdTextField);
    if (!problem && tooShort(alipayAccountTextField, shortestAccount))
        problem = "请输入正确的支付宝账号";
    bindUnless(problem, &KSMMUserInfoViewController::alipayCodeDidEnter);
}

std::optional<std::string> KSMMUserInfoViewController::holderProblem(
    const std::weak_ptr<UITextField>& name, const std::weak_ptr<UITextField>& idNumber) const
{
    // The name needs at least 2 characters as counted by Text::characterCount.
    if (tooShort(name, shortestName))
        return "请输入正确的姓名";
    if (!idNumber.lock() || !isValidIdNumber(textOf(idNumber)))
        return "请输入正确的身份证号";
    return std::nullopt;
}

void KSMMUserInfoViewController::bindUnless(std::optional<std::string> problem, CodeEntered entered)
{
    // Missing binding information is checked only after all field problems, so a field problem is
    // shown first.
    if (!problem && bindInfo.isMissingOrNull())
        problem = "获取绑定信息失败";
    if (problem) {
        showMessage(*view(), *problem, 1.0);
        return;
    }
    // A user with neither phone nor WeChat bound is asked to bind one and gets no code window.
    if (checkBinding())
        openCodeWindow(entered);
}

bool KSMMUserInfoViewController::isValidIdNumber(const std::string& text) const
{
    if (text.empty())
        return false;
    if (isUpdate.value())
        return true;
    // Length is in bytes, which equals characters for the accepted ASCII: 18 digits, or 17 digits
    // and an X, pass; 16 characters fail.
    if (text.size() != 15 && text.size() != 18)
        return false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        const bool digit = c >= '0' && c <= '9';
        // X is only accepted as the last character, so "12X4…" fails on its third character.
        const bool lastX = index + 1 == text.size() && (c == 'x' || c == 'X');
        if (!digit && !lastX)
            return false;
    }
    return true;
}

bool KSMMUserInfoViewController::checkBinding()
{
    // Either binding alone is enough to receive a code.
    if (bindInfo["isBindMobile"].boolValue() || bindInfo["isBindWeChat"].boolValue())
        return true;
    promptToBindPhoneOrWeChat();
    return false;
}

void KSMMUserInfoViewController::openCodeWindow(CodeEntered entered)
{
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    const bool phoneBound = bindInfo["isBindMobile"].boolValue();
    MMValidWindow::show(payoutCodeType, payoutCodeType, bindInfo["mobile"].stringValue(),
        bindInfo["weChatNick"].stringValue(),
        [weakSelf, entered](const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code) {
            auto self = weakSelf.lock();
            // If the screen is gone when the code arrives, the window is closed rather than left
            // waiting.
            if (!self) {
                window->close();
                return;
            }
            ((*self).*entered)(window, channel, code);
        },
        bindInfo["isBindWeChat"].boolValue(), phoneBound, phoneBound, true, "");
}

void KSMMUserInfoViewController::cardCodeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel,
    const std::string& code)
{
    setWithdrawInfo(kPayoutBankCard, textOf(userNameTextField), textOf(userIdTextField), textOf(cardNumberTextField),
        bankId, code, channel, window);
}

void KSMMUserInfoViewController::alipayCodeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel,
    const std::string& code)
{
    setWithdrawInfo(kPayoutAlipay, textOf(aliUserNameTextField), textOf(aliUserIdTextField),
        textOf(alipayAccountTextField), "", code, channel, window);
}

void KSMMUserInfoViewController::setWithdrawInfo(int withdrawTo, const std::string& accountName,
    const std::string& idNo, const std::string& bankCardNumber, const std::string& bankIdentifier,
    const std::string& checkCode, int checkType, const std::shared_ptr<MMValidWindow>& window)
{
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    postWithSession(apiUserCenterSetWithdrawInfo(),
        { { "withdrawTo", withdrawTo }, { "accountName", accountName }, { "idNo", idNo },
            { "bankCardNumber", bankCardNumber }, { "bankId", bankIdentifier }, { "checkCode", checkCode },
            { "checkType", checkType } },
        [weakSelf, window, withdrawTo, accountName, idNo, bankCardNumber](const JSON&, const std::string&) {
            // The window is held by the request, so it is closed even when the screen is already
            // gone.
            window->close();
            if (auto self = weakSelf.lock())
                self->withdrawInfoDidSet(withdrawTo, accountName, idNo, bankCardNumber);
        },
        [weakSelf, window](const Error&, const std::string& message) {
            if (auto self = weakSelf.lock()) {
                self->withdrawInfoDidFail(window, message);
                return;
            }
            window->endVerifying();
            window->setValidStatus(message, UIColor::red());
        });
}

void KSMMUserInfoViewController::withdrawInfoDidSet(int withdrawTo, const std::string& accountName,
    const std::string& idNo, const std::string& bankCardNumber)
{
    if (withdrawTo == kPayoutBankCard) {
        auto button = cardAddressButton.lock();
        // isUpdate turning true runs showBoundAccounts through the subscription, which may rewrite
        // the bank title and fields from the older server data; the chosen bank's title is read
        // first and put back.
        const auto bankTitle = button ? button->titleForState(UIControlState::Normal) : std::nullopt;
        isUpdate.setValue(true);
        if (button)
            button->setTitle(bankTitle, UIControlState::Normal);
        // The number is set after isUpdate changes, so what the user entered replaces any number
        // showBoundAccounts wrote.
        setText(cardNumberTextField, bankCardNumber);
        // The field now holds the user's own number, so a later save no longer takes it for the
        // server's.
        shownCardNumber_.reset();
    } else {
        isUpdate.setValue(true);
        setText(alipayAccountTextField, bankCardNumber);
        shownAlipayAccount_.reset();
    }
    // The identity just saved is shown and locked in both panels.
    fillIdentity(accountName, idNo);
}

void KSMMUserInfoViewController::withdrawInfoDidFail(const std::shared_ptr<MMValidWindow>& window,
    const std::string& message)
{
    window->endVerifying();
    window->setValidStatus(message, UIColor::red());
}

void KSMMUserInfoViewController::editBankCard(int withdrawTo, const std::string& accountName,
    const std::string& bankCardNumber, const std::string& bankIdentifier)
{
    // A save while one is on its way is ignored; the flag clears in the completion, whether the
    // change succeeded or failed.
    if (editing_)
        return;
    editing_ = true;
    const std::weak_ptr<KSMMUserInfoViewController> weakSelf
        = std::static_pointer_cast<KSMMUserInfoViewController>(sharedController());
    sendEditBankCard(sharedController(), withdrawTo, accountName, bankCardNumber, bankIdentifier, [weakSelf](bool) {
        if (auto self = weakSelf.lock())
            self->editing_ = false;
    });
}
