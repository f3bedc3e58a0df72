// The cashier's payments: balance payments of the applied funds, the outside payment of the rest
// through Alipay or the aggregated-payment service, and the result page.
#include "app/Class/Buy/Pay/MMPayViewModel.h"

#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Buy/Pay/MMPayViewController.h"
#include "app/Class/Buy/Pay/PaymentResults.h"
#include "app/Class/Buy/Pay/PaymentSteps.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"

namespace {

// The balance counts as used only from one cent up: 0.00 gives false and 0.01 gives true.
bool usesBalance(const Decimal& balance)
{
    return balance >= Decimal::fromCents(1);
}

} // namespace

// Sends the balance payment with flags taken from this view model's balance and kzuan. Both
// replies carry the mode, window and button on to balancePayDidSucceed or balancePayDidFail.
void MMPayViewModel::payOrderBalance(const std::string& verificationMode, const std::string& payCode,
    const std::shared_ptr<MMValidWindow>& window, const std::shared_ptr<UIButton>& button)
{
    // The reply decides what becomes of the fund, the window and the order: all stay alive until then.
    auto self = shared_from_this();
    // Any nonzero kzuan value turns useKzuan on.
    PaymentSteps::payOrderBalance(model, payCode, usesBalance(balance.value()), kzuan.value() != 0, type,
        verificationMode,
        [self, verificationMode, window, button](const JSON&, const std::string&) {
            self->balancePayDidSucceed(verificationMode, window, button);
        },
        [self, verificationMode, window, button](const Error& error, const std::string& message) {
            self->balancePayDidFail(error, message, verificationMode, window, button);
        });
}

// Records which check passed: fingerprint mode sets isCheckTouchId and any other mode sets isVer.
// It then dismisses the code window and selects the fund button; either of them may be null.
void MMPayViewModel::fundCheckDidPass(const std::string& verificationMode, const std::shared_ptr<MMValidWindow>& window,
    const std::shared_ptr<UIButton>& button)
{
    if (verificationMode == PaymentSteps::kFingerprintMode)
        isCheckTouchId = true;
    else
        isVer = true;
    if (window)
        window->dismiss();
    if (button)
        button->setSelected(true);
}

// The check is marked as passed even when the order is already paid; isPay then keeps the result
// page from being shown twice.
void MMPayViewModel::balancePayDidSucceed(const std::string& verificationMode, const std::shared_ptr<MMValidWindow>& window,
    const std::shared_ptr<UIButton>& button)
{
    fundCheckDidPass(verificationMode, window, button);
    if (isPay)
        return;
    isPay = true;
    showPayResult();
}

void MMPayViewModel::balancePayDidFail(const Error& error, const std::string& message, const std::string& verificationMode,
    const std::shared_ptr<MMValidWindow>& window, const std::shared_ptr<UIButton>& button)
{
    // Without a code window the fund was turned on before the reply (the user counted as
    // verified): a failed payment turns it off again and says why.
    const auto withdrawAppliedFund = [this, &button] {
        if (button)
            button->setSelected(false);
        resetFundToggle(button);
    };
    switch (PaymentSteps::classify(error)) {
    case PaymentSteps::BalanceFailure::checkPassed:
        // A checkPassed failure counts as a passed verification but shows no result page and
        // leaves isPay unchanged.
        fundCheckDidPass(verificationMode, window, button);
        return;
    case PaymentSteps::BalanceFailure::contactService: {
        auto screen = vc.lock();
        // When the screen is gone, the offer receives a null navigation controller.
        offerCustomerService(message, screen ? screen->navigationController() : nullptr);
        // With a code window, only the window closes; without one, the applied fund is withdrawn.
        if (window)
            window->close();
        else
            withdrawAppliedFund();
        return;
    }
    case PaymentSteps::BalanceFailure::refused:
        if (!window) {
            withdrawAppliedFund();
            showMessage(message);
            return;
        }
        // The toggle is reset, then the window stops verifying and shows the server's message in
        // red.
        resetFundToggle(button);
        window->endVerifying();
        window->setValidStatus(message, UIColor::red());
        return;
    case PaymentSteps::BalanceFailure::noReply:
        if (!window) {
            withdrawAppliedFund();
            showMessage(message);
            return;
        }
        window->endVerifying();
        // With a window, the fixed no-reply text replaces the message; without one, the message
        // itself is toasted.
        window->setValidStatus(PaymentSteps::kNoReplyPaymentMessage, UIColor::red());
        return;
    }
}

// requestingPartnerOrder_ drops a second request while one is outstanding; both completions clear
// it. The body sends the same flags as the balance payment plus the chosen channel as payType.
void MMPayViewModel::payOrderPartner(int channel)
{
    if (requestingPartnerOrder_)
        return;
    requestingPartnerOrder_ = true;
    // The loading HUD appears only when a screen view exists; both completions hide it again.
    if (auto view = screenView())
        showLoading(*view, kWaitingText);
    // The view model is captured weakly, so a reply that arrives after it is gone is ignored.
    const std::weak_ptr<MMPayViewModel> weakSelf = weak_from_this();
    postWithSession(apiOrderPayOrderPartner(),
        { { "orderNo", model["orderNo"].stringValue() }, { "useBalance", usesBalance(balance.value()) },
            { "useKzuan", kzuan.value() != 0 }, { "type", type }, { "payType", channel } },
        [weakSelf, channel](const JSON& data, const std::string&) {
            if (auto self = weakSelf.lock())
                self->partnerOrderDidCreate(data, channel);
        },
        [weakSelf](const Error&, const std::string& message) {
            if (auto self = weakSelf.lock())
                self->partnerOrderDidFail(message);
        });
}

void MMPayViewModel::partnerOrderDidFail(const std::string& message)
{
    requestingPartnerOrder_ = false;
    if (auto view = screenView()) {
        hideLoading(*view);
        ::showMessage(*view, message, 1.0);
    }
}

void MMPayViewModel::partnerOrderDidCreate(const JSON& data, int channel)
{
    requestingPartnerOrder_ = false;
    if (auto view = screenView())
        hideLoading(*view);
    // Only kPayTypeAlipay goes to Alipay; any other channel goes to the aggregated payment.
    if (channel == kPayTypeAlipay)
        payWithAlipay(data);
    else
        payWithAggregatedPayment(data);
}

void MMPayViewModel::payWithAlipay(const JSON& data)
{
    const std::weak_ptr<MMPayViewModel> weakSelf = weak_from_this();
    const auto handleResult = [weakSelf](const JSON& result) {
        if (auto self = weakSelf.lock())
            self->handleAlipayResult(result);
    };
    // The same handler is stored in the app's AliPayCallBack and given to the SDK, so a result
    // that arrives either way reaches handleAlipayResult. The weak capture makes it a no-op once
    // the view model is gone.
    KSMMApp::shared().AliPayCallBack = handleResult;
    AlipaySDK::shared().payOrder(data["tradeNo"].stringValue(), kAlipayScheme, handleResult);
}

void MMPayViewModel::handleAlipayResult(const JSON& result)
{
    if (auto view = screenView())
        hideLoading(*view);
    // The result may come both through the SDK's callback and through the app's URL: the order is
    // paid once.
    if (isPay)
        return;
    // A silent outcome shows nothing and leaves isPay false, so a later result can still mark the
    // order paid.
    switch (alipayOutcome(result)) {
    case AlipayOutcome::paid:
        isPay = true;
        showPayResult();
        break;
    case AlipayOutcome::failed:
        showMessage("支付失败");
        break;
    case AlipayOutcome::noResult:
        showMessage("支付宝异常");
        break;
    case AlipayOutcome::silent:
        break;
    }
}

void MMPayViewModel::payWithAggregatedPayment(const JSON& data)
{
    // Unlike the Alipay path, the strong capture keeps the view model alive until the SDK calls
    // back.
    auto self = shared_from_this();
    AggregatedPaymentSDK::shared().pay(data["token"].stringValue(), data["services"].stringValue(),
        [self](const JSON& result) { self->handleAggregatedPaymentResult(result); });
}

void MMPayViewModel::handleAggregatedPaymentResult(const JSON& result)
{
    if (isPay)
        return;
    // Only a paid state acts; any other result is ignored without a message.
    if (aggregatedPaymentSucceeded(result)) {
        isPay = true;
        showPayResult();
    }
}

void MMPayViewModel::showPayResult()
{
    // With the screen gone, nothing is reported or pushed, although the callers have already set
    // isPay.
    auto screen = vc.lock();
    if (!screen)
        return;
    // The opener hears true before the result page is pushed.
    if (const auto report = screen->callBack)
        report(true);
    PaymentSteps::showPayResult(screen->navigationController(), model["orderNo"].stringValue(), type);
}
