// The cashier's amounts, its two fund toggles and the verification before a fund is used.
#include "app/Class/Buy/Pay/MMPayViewModel.h"

#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/PayAmounts.h"
#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MoneyText.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The smallest balance the balance toggle uses.
const Decimal& oneCent()
{
    // Made from cents so the comparison in toggleBalance is exact: any balance below 0.01 yuan
    // makes the balance toggle do nothing.
    static const Decimal cent = Decimal::fromCents(1);
    return cent;
}

// Reaches an outlet through the weakly held screen. The result is null when the screen or the
// outlet's view has been freed, so every caller checks it before use.
template <class Outlet>
std::shared_ptr<Outlet> outlet(const std::weak_ptr<MMPayViewController>& screen, std::weak_ptr<Outlet> MMPayViewController::*member)
{
    auto shown = screen.lock();
    return shown ? ((*shown).*member).lock() : nullptr;
}

} // namespace

Decimal MMPayViewModel::orderPrice() const
{
    // Read from model on every call, so a change to model shows up in the next computation.
    return decimalValue(model["orderPrice"]);
}

Decimal MMPayViewModel::userMoney() const
{
    return decimalValue(model["userMoney"]);
}

std::int64_t MMPayViewModel::userPoints() const
{
    return PayAmounts::pointsValue(model["userKZuan"]);
}

std::shared_ptr<UIView> MMPayViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMPayViewModel::showMessage(const std::string& text) const
{
    if (auto view = screenView())
        ::showMessage(*view, text, 1.0);
}

bool MMPayViewModel::isBalanceButton(const std::shared_ptr<UIButton>& button) const
{
    // Compares identity with the screen's current outlet. A null button never matches, so
    // applyFund and resetFundToggle do nothing for it.
    return button && button == outlet(vc, &MMPayViewController::useMoneyButton);
}

bool MMPayViewModel::isPointsButton(const std::shared_ptr<UIButton>& button) const
{
    return button && button == outlet(vc, &MMPayViewController::useKzuanButton);
}

void MMPayViewModel::setup()
{
    showOrderAmounts();
    auto self = shared_from_this();
    auto& bag = rx::appSubscriptionBag();
    // Each subscription lives in the app-wide bag but holds the model weakly, so once the model is
    // freed its handlers stop acting instead of keeping the model alive.
    bag.insert(kzuan.subscribeWeak(self, [](MMPayViewModel& model, std::int64_t points) { model.kzuanDidChange(points); }));
    if (auto screen = vc.lock()) {
        const std::weak_ptr<MMPayViewModel> weakSelf = self;
        // The screen owns the model, so this closure holds the model weakly to avoid a cycle.
        screen->paycallBack = [weakSelf](int channel) {
            if (auto model = weakSelf.lock())
                model->payOrderPartner(channel);
        };
    }
    bag.insert(balance.subscribeWeak(self, [](MMPayViewModel& model, const Decimal& amount) {
        if (auto label = outlet(model.vc, &MMPayViewController::userMoneyLabel))
            label->setText(PayAmounts::deductionText(amount));
    }));
    // A change to either fund recomputes the amount left; payMore then updates the
    // remaining-amount label through its own binding below.
    bag.insert(rx::combineLatest(kzuan, balance, [](std::int64_t, const Decimal&) { return rx::Unit {}; })
            .subscribeWeak(self, [](MMPayViewModel& model, const rx::Unit&) { model.payMore.setValue(model.computePayMore()); }));
    bag.insert(payMore.subscribeWeak(self, [](MMPayViewModel& model, const Decimal& amount) {
        if (auto label = outlet(model.vc, &MMPayViewController::usePayMoneyLabel))
            label->setText(PayAmounts::priceText(amount));
    }));
    // Taps are bound only if the toggle exists at setup; a toggle made later would not respond.
    if (auto button = outlet(vc, &MMPayViewController::useMoneyButton))
        bag.insert(button->tap().subscribeWeak(self, [](MMPayViewModel& model, const rx::Unit&) { model.toggleBalance(); }));
    if (auto button = outlet(vc, &MMPayViewController::useKzuanButton))
        bag.insert(button->tap().subscribeWeak(self, [](MMPayViewModel& model, const rx::Unit&) { model.toggleKZuan(); }));
}

void MMPayViewModel::showOrderAmounts()
{
    // Taken from the server's isValid, so a user it already counts as verified pays at once in
    // verifyFundsUse.
    isVer = model["isValid"].boolValue();
    if (auto label = outlet(vc, &MMPayViewController::moneyLabel))
        label->setText(PayAmounts::priceText(orderPrice()));
    if (auto label = outlet(vc, &MMPayViewController::myMoneyLabel))
        label->setText(PayAmounts::balanceText(userMoney()));
    if (auto label = outlet(vc, &MMPayViewController::kzuanLabel))
        label->setText(model["userKZuan"].stringValue() + "K钻");
    // With 0 points the whole points fund row collapses, and nothing in this file shows it again.
    if (userPoints() == 0) {
        if (auto block = outlet(vc, &MMPayViewController::kzuanBackView))
            block->setHidden(true);
        if (auto height = outlet(vc, &MMPayViewController::kzuanBackViewHeight))
            height->setConstant(0);
    }
}

Decimal MMPayViewModel::computePayMore() const
{
    return PayAmounts::amountLeft(orderPrice(), kzuan.value(), balance.value());
}

void MMPayViewModel::kzuanDidChange(std::int64_t points)
{
    // Nonzero points show the deduction row at pointsDeductionRowHeight with its 0.5 line, while 0
    // collapses both; for 12 points the label reads "-12".
    const bool applied = points != 0;
    if (auto row = outlet(vc, &MMPayViewController::useKZuanBackView))
        row->setHidden(!applied);
    if (auto height = outlet(vc, &MMPayViewController::useKZuanBackViewHeight))
        height->setConstant(applied ? MMPayViewController::pointsDeductionRowHeight : 0);
    if (auto height = outlet(vc, &MMPayViewController::useKZuanLineHeight))
        height->setConstant(applied ? 0.5 : 0);
    if (auto label = outlet(vc, &MMPayViewController::useKZuanLabel))
        label->setText('-' + std::to_string(points));
    // Only a balance already applied is recomputed, because new points change how much balance the
    // order still needs; a balance of 0 stays off.
    if (balance.value() > Decimal())
        balance.setValue(PayAmounts::balanceToApply(orderPrice(), points, userMoney()));
}

void MMPayViewModel::toggleBalance()
{
    if (userMoney() < oneCent())
        return;
    auto button = outlet(vc, &MMPayViewController::useMoneyButton);
    // Turning a fund off sends nothing. Turning it on applies the amount first, so the payment
    // verifyFundsUse starts already includes it.
    if (button && button->isSelected()) {
        button->setSelected(false);
        balance.setValue(Decimal());
        return;
    }
    applyFund(button);
    verifyFundsUse(button);
}

void MMPayViewModel::toggleKZuan()
{
    auto button = outlet(vc, &MMPayViewController::useKzuanButton);
    if (button && button->isSelected()) {
        button->setSelected(false);
        kzuan.setValue(0);
        return;
    }
    applyFund(button);
    verifyFundsUse(button);
}

void MMPayViewModel::verifyFundsUse(const std::shared_ptr<UIButton>& button)
{
    // A verified user pays at once in the server's default validation way with no code, and the
    // toggle shows as on before the reply arrives.
    if (isVer) {
        if (button)
            button->setSelected(true);
        payOrderBalance(model["defaultValidateWay"].stringValue(), "", nullptr, button);
        return;
    }
    if (model["isFinger"].boolValue()) {
        // One fingerprint check per order is enough: afterwards each fund pays in fingerprint mode
        // without asking again.
        if (isCheckTouchId) {
            if (button)
                button->setSelected(true);
            payOrderBalance(PaymentSteps::kFingerprintMode, "", nullptr, button);
            return;
        }
        verifyByTouchId(button);
        return;
    }
    // Otherwise a code is needed, and the code window opens only once the binding check passes.
    if (checkBindingOrPrompt(button))
        showCodeWindow(button);
}

void MMPayViewModel::verifyByTouchId(const std::shared_ptr<UIButton>& button)
{
    // A device that cannot check fingerprints falls back to the code path.
    if (!PaymentSteps::canVerifyFingerprint()) {
        if (checkBindingOrPrompt(button))
            showCodeWindow(button);
        return;
    }
    // The window's outcome is heard inside the wait, while this model is kept alive by the call.
    auto self = shared_from_this();
    PaymentSteps::waitForFingerprint([self, button](bool ok, bool useCode) { self->touchIdDidFinish(ok, useCode, button); });
}

void MMPayViewModel::touchIdDidFinish(bool ok, bool useCode, const std::shared_ptr<UIButton>& button)
{
    // Three outcomes: a passed check pays in fingerprint mode, a request for a code opens the code
    // window, and anything else turns the fund back to 0.
    if (ok) {
        if (button)
            button->setSelected(true);
        payOrderBalance(PaymentSteps::kFingerprintMode, "", nullptr, button);
    } else if (useCode) {
        showCodeWindow(button);
    } else {
        resetFundToggle(button);
    }
}

bool MMPayViewModel::checkBindingOrPrompt(const std::shared_ptr<UIButton>& button)
{
    if (PaymentSteps::checkBindingOrPrompt(model) == PaymentSteps::Binding::bound)
        return true;
    // Going to bind verifies nothing: the fund goes back to 0 as when the user declines, so the
    // cashier never shows (nor an outside payment sends) a fund that was not verified.
    resetFundToggle(button);
    return false;
}

void MMPayViewModel::showCodeWindow(const std::shared_ptr<UIButton>& button)
{
    auto self = shared_from_this();
    // The entry callback holds the model strongly, keeping it alive while the window is open. The
    // close callback holds it weakly and takes the fund back to 0 when the window closes without a
    // payment.
    auto window = PaymentSteps::showCodeWindow(model,
        [self, button](const std::shared_ptr<MMValidWindow>& shown, int channel, const std::string& code) {
            self->codeDidEnter(shown, channel, code, button);
        });
    const std::weak_ptr<MMPayViewModel> weakSelf = self;
    window->closeCallBack = [weakSelf, button] {
        if (auto model = weakSelf.lock())
            model->resetFundToggle(button);
    };
}

void MMPayViewModel::codeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code,
    const std::shared_ptr<UIButton>& button)
{
    // A wrong code took the fund back to 0 while the window stayed open for another code: the
    // code entered now pays with the fund applied again.
    applyFund(button);
    payOrderBalance(PaymentSteps::verificationModeForChannel(channel), code, window, button);
}

void MMPayViewModel::applyFund(const std::shared_ptr<UIButton>& button)
{
    // The balance is applied against what the points already cover, while the points are applied
    // against the price alone.
    if (isBalanceButton(button))
        balance.setValue(PayAmounts::balanceToApply(orderPrice(), kzuan.value(), userMoney()));
    else if (isPointsButton(button))
        kzuan.setValue(PayAmounts::pointsToApply(orderPrice(), userPoints()));
}

void MMPayViewModel::resetFundToggle(const std::shared_ptr<UIButton>& button)
{
    if (isBalanceButton(button))
        balance.setValue(Decimal());
    else if (isPointsButton(button))
        kzuan.setValue(0);
}
