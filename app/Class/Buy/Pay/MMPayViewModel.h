#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/Decimal.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"

class MMPayViewController;
class MMValidWindow;
class UIButton;
class UIView;

// The logic of the cashier for outside payment and balance. The opener sets `model` (the data of
// the order's getPayOrderInfo reply) and `type` (the order kind it asked with).
//
// The user may apply the balance and the points (K钻) with two toggles; turning one on needs a
// verification unless the server counts the user as verified: the fingerprint when the user pays
// with it, else a code by SMS or WeChat. Each verified fund use is sent at once as a balance
// payment: success means the order is paid; -500005 keeps the fund applied, marks the user as
// verified and leaves the rest to the other fund or an outside payment. The rest goes through
// Alipay or WeChat (the aggregated-payment service). A paid order tells the opener (the screen's
// callBack) and opens the payment result page.
//
// Amounts are exact decimals in yuan; points are whole and count one yuan each. The screen owns
// the model, the model holds the screen weakly; replies, the SDKs' answers and subscriptions hold
// the model weakly unless a balance payment is under way (its reply keeps the model alive).
class MMPayViewModel : public std::enable_shared_from_this<MMPayViewModel> {
public:
    static constexpr int kPayTypeAlipay = 13;
    static constexpr int kPayTypeWeChat = 14;
    // The scheme Alipay returns to the app through.
    static constexpr const char* kAlipayScheme = "com.quorvan.ks630";

    MMPayViewModel() = default;
    virtual ~MMPayViewModel() = default;

    std::weak_ptr<MMPayViewController> vc;
    // The order has been paid through this cashier.
    bool isPay = false;
    std::string type;
    JSON model;
    // The points, the balance applied and the amount left to pay.
    rx::Variable<std::int64_t> kzuan { 0 };
    rx::Variable<Decimal> balance;
    rx::Variable<Decimal> payMore;
    // The user counts as verified for this order: by a code, or by the server's word.
    bool isVer = false;
    // The user has been verified by fingerprint for this order.
    bool isCheckTouchId = false;

    // Once, when the screen's view has loaded and vc is set: the amounts, the bindings and the
    // taps of the two toggles.
    virtual void setup();
    virtual void kzuanDidChange(std::int64_t points);
    virtual void showOrderAmounts();

    Decimal computePayMore() const;
    void toggleBalance();
    void toggleKZuan();
    // The verification before the fund of the button is used.
    void verifyFundsUse(const std::shared_ptr<UIButton>& button);
    void verifyByTouchId(const std::shared_ptr<UIButton>& button);
    void touchIdDidFinish(bool ok, bool useCode, const std::shared_ptr<UIButton>& button);
    bool checkBindingOrPrompt(const std::shared_ptr<UIButton>& button);
    void showCodeWindow(const std::shared_ptr<UIButton>& button);
    void codeDidEnter(const std::shared_ptr<MMValidWindow>& window, int channel, const std::string& code,
        const std::shared_ptr<UIButton>& button);
    // Takes the amount of the button's fund back to 0.
    void resetFundToggle(const std::shared_ptr<UIButton>& button);
    // Applies the button's fund as its toggle does: the points up to the price's whole yuan, the
    // balance up to what the points leave.
    void applyFund(const std::shared_ptr<UIButton>& button);

    // Pays what the funds apply with the verification mode; the button is the fund being turned
    // on (selected already when the user counted as verified), the window the code window.
    void payOrderBalance(const std::string& verificationMode, const std::string& payCode,
        const std::shared_ptr<MMValidWindow>& window, const std::shared_ptr<UIButton>& button);
    void balancePayDidSucceed(const std::string& verificationMode, const std::shared_ptr<MMValidWindow>& window,
        const std::shared_ptr<UIButton>& button);
    void balancePayDidFail(const Error& error, const std::string& message, const std::string& verificationMode,
        const std::shared_ptr<MMValidWindow>& window, const std::shared_ptr<UIButton>& button);

    // The outside payment of what is left, through Alipay (13) or WeChat (14); a tap while its
    // order is being made does nothing (a double tap would make two).
    void payOrderPartner(int channel);
    void partnerOrderDidCreate(const JSON& data, int channel);
    void partnerOrderDidFail(const std::string& message);
    void payWithAlipay(const JSON& data);
    void handleAlipayResult(const JSON& result);
    void payWithAggregatedPayment(const JSON& data);
    void handleAggregatedPaymentResult(const JSON& result);

    // Tells the opener and opens the payment result page.
    void showPayResult();

private:
    Decimal orderPrice() const;
    Decimal userMoney() const;
    std::int64_t userPoints() const;
    std::shared_ptr<UIView> screenView() const;
    void showMessage(const std::string& text) const;
    bool isBalanceButton(const std::shared_ptr<UIButton>& button) const;
    bool isPointsButton(const std::shared_ptr<UIButton>& button) const;
    // The fund's check has passed (a paid order or -500005): remember how, end the code window
    // without its close callback and show the fund as on.
    void fundCheckDidPass(const std::string& verificationMode, const std::shared_ptr<MMValidWindow>& window,
        const std::shared_ptr<UIButton>& button);

    bool requestingPartnerOrder_ = false;
};
