/*
 * Runs the points-only cashier. When the view loads it fills the two point labels from the model.
 * A tap on pay picks a verification: none when the model says isValid, the fingerprint when it
 * says isFinger, else the binding check and the code window. It then sends a balance payment that
 * spends points and no balance. The reply closes or updates the code window, reports to callBack
 * and pushes the result page once, and clears paying_.
 */
#include "app/Class/Buy/Pay/MMUPayViewController.h"

#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

// The interface name passed here is the same one registerInterface registers the view builder
// under.
MMUPayViewController::MMUPayViewController()
    : PaymentScreen(std::string(interfaceName))
{
}

std::shared_ptr<MMUPayViewController> MMUPayViewController::create()
{
    return std::make_shared<MMUPayViewController>();
}

std::shared_ptr<MMUPayViewController> MMUPayViewController::sharedScreen()
{
    // The callbacks below capture this strong pointer, so the screen stays alive until they run.
    return std::static_pointer_cast<MMUPayViewController>(sharedController());
}

void MMUPayViewController::setupUI()
{
    // The button is held weakly, so nothing happens before the interface has set it.
    if (auto button = payButton.lock()) {
        button->setClipsToBounds(true);
        button->layer().setCornerRadius(3);
    }
}

void MMUPayViewController::viewDidLoad()
{
    PaymentScreen::viewDidLoad();
    setTitle("收银台");
    if (auto label = payKzuanLabel.lock())
        label->setText(model["kzuanPrice"].stringValue() + "K钻");
    if (auto label = myKzuanLabel.lock())
        label->setText(model["userKZuan"].stringValue() + "K钻");
}

void MMUPayViewController::removeFromNavigationStack()
{
    // The predicate matches any MMUPayViewController, so it removes the first points cashier in
    // the stack, not necessarily this object.
    PaymentSteps::removeFirstFromNavigationStack(navigationController(),
        [](const UIViewController& controller) { return dynamic_cast<const MMUPayViewController*>(&controller) != nullptr; });
}

void MMUPayViewController::popBack()
{
    // The callback is copied first, so an empty one is skipped; the opener receives isPay as it
    // stands.
    if (const auto report = callBack)
        report(isPay);
    PaymentScreen::popBack();
}

void MMUPayViewController::payButtonClick()
{
    // paying_ is set only once a payment request goes out and is cleared in both completions.
    if (paying_)
        return;
    if (model["isValid"].boolValue()) {
        // No code window is passed, so a failure is shown as a toast.
        payOrderBalance(model["defaultValidateWay"].stringValue(), "", nullptr);
        return;
    }
    if (model["isFinger"].boolValue()) {
        verifyByTouchId();
        return;
    }
    if (checkBindingOrPrompt())
        showCodeWindow();
}

void MMUPayViewController::verifyByTouchId()
{
    // A device that cannot evaluate biometrics falls back to the binding check and the code
    // window.
    if (!PaymentSteps::canVerifyFingerprint()) {
        if (checkBindingOrPrompt())
            showCodeWindow();
        return;
    }
    auto self = sharedScreen();
    PaymentSteps::waitForFingerprint([self](bool ok, bool useCode) { self->touchIdDidFinish(ok, useCode); });
}

void MMUPayViewController::touchIdDidFinish(bool ok, bool useCode)
{
    // Success pays in fingerprint mode, a failure with useCode opens the code window, and any
    // other outcome does nothing.
    if (ok)
        payOrderBalance(PaymentSteps::kFingerprintMode, "", nullptr);
    else if (useCode)
        showCodeWindow();
}

bool MMUPayViewController::checkBindingOrPrompt()
{
    // Both toBind and declined give false, so the code window opens only for an already bound
    // user.
    return PaymentSteps::checkBindingOrPrompt(model) == PaymentSteps::Binding::bound;
}

void MMUPayViewController::showCodeWindow()
{
    auto self = sharedScreen();
    PaymentSteps::showCodeWindow(model, [self](const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code) {
        self->codeDidEnter(window, channel, code);
    });
}

void MMUPayViewController::codeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code)
{
    // The window's channel becomes the verification mode; for example, channel 1 becomes "2".
    payOrderBalance(PaymentSteps::verificationModeForChannel(channel), code, window);
}

void MMUPayViewController::payOrderBalance(const std::string& verificationMode, const std::string& payCode,
    const std::shared_ptr<MMValidWindow>& window)
{
    auto self = sharedScreen();
    paying_ = true;
    // The two flags fix useBalance to false and useKzuan to true: this cashier pays from points
    // only.
    PaymentSteps::payOrderBalance(model, payCode, false, true, type, verificationMode,
        [self, window](const JSON&, const std::string&) { self->balancePayDidSucceed(window); },
        [self, window](const Error& error, const std::string& message) { self->balancePayDidFail(error, message, window); });
}

void MMUPayViewController::balancePayDidSucceed(const std::shared_ptr<MMValidWindow>& window)
{
    paying_ = false;
    // The window is closed before the isPay check, so a repeated success still closes it but
    // reports and pushes the result only once.
    if (window)
        window->close();
    if (isPay)
        return;
    isPay = true;
    if (const auto report = callBack)
        report(true);
    showPayResult();
}

void MMUPayViewController::balancePayDidFail(const Error& error, const std::string& message,
    const std::shared_ptr<MMValidWindow>& window)
{
    paying_ = false;
    const auto failure = PaymentSteps::classify(error);
    if (failure == PaymentSteps::BalanceFailure::contactService) {
        offerCustomerService(message, navigationController());
        if (window)
            window->close();
        return;
    }
    // Only a noReply with a window shows the fixed message. Without a window, even a noReply
    // toasts the server's message, as do checkPassed and refused failures.
    const std::string shown = failure == PaymentSteps::BalanceFailure::noReply && window ? PaymentSteps::kNoReplyPaymentMessage : message;
    if (window) {
        window->endVerifying();
        window->setValidStatus(shown, UIColor::red());
    } else if (auto view = viewIfLoaded()) {
        // Without a code window (a verified or fingerprint payment) the failure is told as a toast.
        showMessage(*view, shown, 1.0);
    }
}

void MMUPayViewController::showPayResult()
{
    PaymentSteps::showPayResult(navigationController(), model["orderNo"].stringValue(), type);
}
