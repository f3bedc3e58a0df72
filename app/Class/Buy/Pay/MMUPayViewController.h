#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Buy/Pay/PaymentScreen.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"

class MMValidWindow;
class UIButton;
class UILabel;

// The cashier for orders paid in points (K钻) alone, titled "收银台": the order's price in points,
// the user's points and one pay button. Made from its interface file; the opener sets `model` (the
// getPayOrderInfo reply's data), `type` (the order kind it asked with) and callBack where it wants
// to hear whether the order was paid.
//
// Paying verifies the user as the other cashier does (none when the server counts the user as
// verified, else the fingerprint when the user pays with it, else a code by SMS or WeChat) and
// pays the whole order from the points, then opens the payment result. Failures are said: in the
// code window while it is open, else as a toast (or the customer-service offer).
class MMUPayViewController : public PaymentScreen {
public:
    static constexpr const char* interfaceName = "MMUPayViewController";

    MMUPayViewController();
    static std::shared_ptr<MMUPayViewController> create();
    static void registerInterface();

    JSON model;
    std::string type;
    // True right after a paid order, else the paid flag when the user goes back.
    std::function<void(bool paid)> callBack;
    bool isPay = false;
    std::weak_ptr<UILabel> payKzuanLabel;
    std::weak_ptr<UILabel> myKzuanLabel;
    std::weak_ptr<UIButton> payButton;

    void popBack() override;
    void setupUI() override;
    void viewDidLoad() override;

    // The pay button: the verification, then the payment; a tap while a payment is on its way does
    // nothing (a double tap would send two).
    void payButtonClick();
    virtual void showCodeWindow();
    virtual void verifyByTouchId();
    virtual bool checkBindingOrPrompt();
    void touchIdDidFinish(bool ok, bool useCode);
    void codeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code);
    virtual void payOrderBalance(const std::string& verificationMode, const std::string& payCode,
        const std::shared_ptr<MMValidWindow>& window);
    void balancePayDidSucceed(const std::shared_ptr<MMValidWindow>& window);
    void balancePayDidFail(const Error& error, const std::string& message, const std::shared_ptr<MMValidWindow>& window);
    virtual void showPayResult();

protected:
    void removeFromNavigationStack() override;

private:
    std::shared_ptr<MMUPayViewController> sharedScreen();

    bool paying_ = false;
};
