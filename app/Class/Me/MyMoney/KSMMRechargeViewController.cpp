/*
 * Runs the top-up screen: the preset buttons and the typed field both feed moneyNumber, and a tap
 * on a payment row checks that value and asks the server for an order. The order's reply goes to
 * the Alipay SDK (tradeNo) or to the aggregated payment SDK (token, services), and both routes end
 * in finishPaid, which pops the screen once. requestingOrder_ allows one order request at a time,
 * and paid_ allows one exit. The waiting HUD shown for the request is hidden only when a payment
 * SDK takes over or the request fails. Most callbacks hold the screen weakly; the WeChat payment
 * and the delayed pop hold it strongly.
 */
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"

#include "app/Class/Buy/Pay/MMPayViewModel.h"
#include "app/Class/Buy/Pay/PaymentResults.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/KSMMMoneyInputControl.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/sdk/AggregatedPaymentSDK.h"
#include "platform/sdk/AlipaySDK.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

const UIColor& presetBorderColor()
{
    // Built once on first use and shared by every preset border.
    static const UIColor colour = UIColor::fromRGB255(210, 210, 210);
    return colour;
}

// A tap on the row calls `action` on the screen, which the recogniser holds weakly.
void onTap(const std::weak_ptr<UIView>& row, const std::weak_ptr<KSMMRechargeViewController>& screen,
    void (KSMMRechargeViewController::*action)())
{
    // A row already gone at binding time gets no recogniser, so taps on it never start an order.
    auto view = row.lock();
    if (!view)
        return;
    // The recogniser lives on the row and holds the screen weakly, so a tap after the screen is
    // released does nothing; the member pointer picks createWXOrder or createAliOrder.
    view->addGestureRecognizer(UITapGestureRecognizer::create([screen, action](UIGestureRecognizer&) {
        if (auto shown = screen.lock())
            (shown.get()->*action)();
    }));
}

} // namespace

KSMMRechargeViewController::KSMMRechargeViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void KSMMRechargeViewController::setupUI()
{
    // Empty 15-point side views pad the typed amount away from both edges of the field, and Always
    // keeps that padding while the user types.
    if (auto field = textField.lock()) {
        field->setLeftView(UIView::create(CGRect { 0, 0, 15, 0 }));
        field->setLeftViewMode(UITextFieldViewMode::Always);
        field->setRightView(UIView::create(CGRect { 0, 0, 15, 0 }));
        field->setRightViewMode(UITextFieldViewMode::Always);
    }
    // Each preset gets the same half-point grey border and 5-point corners, so their order here
    // does not matter; clipping keeps the selected button's blue fill inside the rounded corners.
    for (const auto& preset : { b5, b10, b50, b100, b1000, b500 }) {
        auto button = preset.lock();
        if (!button)
            continue;
        button->layer().setBorderWidth(0.5);
        button->layer().setBorderColor(presetBorderColor());
        button->layer().setCornerRadius(5);
        button->setClipsToBounds(true);
    }
}

void KSMMRechargeViewController::bindViewModel()
{
    // sharedController gives the screen's own shared pointer, and onTap keeps only a weak copy of
    // it.
    const auto self = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    onTap(wxpayView, self, &KSMMRechargeViewController::createWXOrder);
    onTap(alipayView, self, &KSMMRechargeViewController::createAliOrder);
}

void KSMMRechargeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("充值"));
    view()->setBackgroundColor(kBackgroundGrayColor());
    // The screen becomes the field's delegate, so every keystroke passes through
    // textFieldShouldChangeCharactersInRange.
    if (auto field = textField.lock())
        field->setDelegate(std::static_pointer_cast<KSMMRechargeViewController>(sharedController()));
    bindAmountField();
}

void KSMMRechargeViewController::bindAmountField()
{
    auto field = textField.lock();
    if (!field)
        return;
    const std::weak_ptr<KSMMRechargeViewController> weakSelf
        = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    const std::weak_ptr<UITextField> weakField = field;
    // The subscription lives in bag_ as long as the screen does; it captures the screen and the
    // field weakly, so it keeps neither of them alive.
    bag_.insert(field->rxText().subscribe([weakSelf, weakField](const std::string&) {
        // What an input method is still composing is no amount yet: its commit is the edit.
        auto self = weakSelf.lock();
        auto amount = weakField.lock();
        if (self && amount && !amount->markedTextRange())
            self->amountFieldDidChange(amount->text());
    }));
}

void KSMMRechargeViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The app-wide flags are read on every appearance, so a change to them shows the next time the
    // screen appears.
    const auto& session = KSMMApp::shared();
    auto weChatRow = wxpayView.lock();
    if (weChatRow)
        weChatRow->setHidden(!session.isShowWechatPay);
    if (auto alipayRow = alipayView.lock())
        alipayRow->setHidden(!session.isShowAliPay);
    placeBelowNavigationBarBeforeSystem11();
    // The WeChat row clips its content, so a height of 0 folds it and pulls the Alipay row to the
    // top: isShowWechatPay false gives 0, otherwise 45. If the WeChat row is gone, the height
    // stays 45.
    if (auto height = wxViewHeight.lock())
        height->setConstant(weChatRow && weChatRow->isHidden() ? 0 : weChatRowHeight);
}

void KSMMRechargeViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // A touch on the background that reaches the screen closes the keyboard.
    view()->endEditing(true);
}

bool KSMMRechargeViewController::textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range,
    const std::string& replacement)
{
    // KSMMMoneyInputControl decides whether a keystroke may change the amount; the screen adds no
    // rule of its own.
    return KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(field, range, replacement);
}

void KSMMRechargeViewController::buttonClick(UIButton& button)
{
    // One preset at a time looks chosen: the previous one becomes enabled and white again before
    // the new one is disabled and filled blue, and its disabled title is white.
    if (auto previous = selectedButton.lock()) {
        previous->setEnabled(true);
        previous->setBackgroundColor(UIColor::white());
    }
    button.setEnabled(false);
    button.setBackgroundColor(kThemeBlueColor());
    selectedButton = std::static_pointer_cast<UIButton>(button.sharedView());
    // The tag holds the amount in whole yuan; for example, the 50 button puts "50" into both
    // moneyNumber and the field.
    const std::string amount = std::to_string(button.tag());
    moneyNumber.setValue(amount);
    if (auto field = textField.lock())
        field->setText(amount);
}

void KSMMRechargeViewController::amountFieldDidChange(const std::string& text)
{
    // Typing takes over from any preset: the value follows the text, and the preset chosen before
    // loses its selected look.
    moneyNumber.setValue(text);
    if (auto previous = selectedButton.lock()) {
        previous->setEnabled(true);
        previous->setBackgroundColor(UIColor::white());
    }
}

void KSMMRechargeViewController::createWXOrder() { createRechargeOrder(payTypeWeChat); }

void KSMMRechargeViewController::createAliOrder() { createRechargeOrder(payTypeAlipay); }

void KSMMRechargeViewController::createRechargeOrder(const std::string& payType)
{
    view()->endEditing(true);
    // A failed check shows its text for one second and sends nothing. A valid one sends
    // check.text, the checked form of the amount, not moneyNumber itself.
    const auto check = validateRechargeAmount(moneyNumber.value());
    if (check.code != RechargeAmountCheck::valid) {
        showMessage(*view(), check.text, 1.0);
        return;
    }
    requestRechargeOrder(payType, check.text);
}

void KSMMRechargeViewController::requestRechargeOrder(const std::string& payType, const std::string& money)
{
    // A second tap while a request is in flight is dropped. Either reply clears the flag before
    // any payment starts.
    if (requestingOrder_)
        return;
    requestingOrder_ = true;
    showLoading(*view(), kWaitingText);
    const std::weak_ptr<KSMMRechargeViewController> weakSelf
        = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    // The reply is routed by payType: "13" goes to the Alipay SDK, and anything else goes to the
    // aggregated payment used for WeChat. A reply that arrives after the screen is released is
    // ignored.
    postWithSession(apiUserCenterAddNewCZOrder(), { { "money", money }, { "payType", payType } },
        [weakSelf, payType](const JSON& data, const std::string&) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->requestingOrder_ = false;
            if (payType == payTypeAlipay)
                self->payWithAlipay(data);
            else
                self->payWithWeChat(data);
        },
        [weakSelf](const Error&, const std::string& message) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->requestingOrder_ = false;
            // On failure the HUD is hidden here, and the server's message shows for one second.
            hideLoading(*self->view());
            showMessage(*self->view(), message, 1.0);
        });
}

void KSMMRechargeViewController::payWithAlipay(const JSON& data)
{
    const std::weak_ptr<KSMMRechargeViewController> weakSelf
        = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    // The handler is stored app-wide as well as passed to the SDK, so the same handler runs
    // whichever of the two reports the result; finishPaid keeps that to one exit.
    const auto handleResult = [weakSelf](const JSON& result) {
        if (auto self = weakSelf.lock())
            self->handleAlipayResult(result);
    };
    KSMMApp::shared().AliPayCallBack = handleResult;
    // The HUD is hidden before the SDK takes over the payment.
    hideLoading(*view());
    AlipaySDK::shared().payOrder(data["tradeNo"].stringValue(), MMPayViewModel::kAlipayScheme, handleResult);
}

void KSMMRechargeViewController::handleAlipayResult(const JSON& result)
{
    hideLoading(*view());
    // Only paid leaves the screen; failed and noResult each show a one-second toast, and silent
    // shows nothing.
    switch (alipayOutcome(result)) {
    case AlipayOutcome::paid:
        finishPaid();
        break;
    case AlipayOutcome::failed:
        showMessage(*view(), "支付失败", 1.0);
        break;
    case AlipayOutcome::noResult:
        showMessage(*view(), "支付宝异常", 1.0);
        break;
    case AlipayOutcome::silent:
        break;
    }
}

void KSMMRechargeViewController::payWithWeChat(const JSON& data)
{
    hideLoading(*view());
    // The callback holds the screen strongly, so the screen stays alive until the payment service
    // answers.
    auto self = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    AggregatedPaymentSDK::shared().pay(data["token"].stringValue(), data["services"].stringValue(),
        [self](const JSON& result) { self->handleAggregatedPaymentResult(result); });
}

void KSMMRechargeViewController::handleAggregatedPaymentResult(const JSON& result)
{
    // Any result other than a success is dropped without a toast, and the screen stays open for
    // another try.
    if (aggregatedPaymentSucceeded(result))
        finishPaid();
}

void KSMMRechargeViewController::finishPaid()
{
    // A payment reported twice (the service's callback and the app's URL) leaves the screen once.
    if (paid_)
        return;
    // The flag is set before the toast and the delayed pop, so a second report that arrives during
    // the 0.35 s wait also returns early.
    paid_ = true;
    showMessage(*view(), "充值成功", 1.0);
    auto self = std::static_pointer_cast<KSMMRechargeViewController>(sharedController());
    // The delay keeps the success toast on screen before the pop. The closure holds the screen
    // until then, and if the screen is no longer in a navigation controller, nothing happens.
    DispatchQueue::main().asyncAfter(successDelay, [self] {
        if (auto navigation = self->navigationController())
            navigation->popViewControllerAnimated(true);
    });
}
