/*
 * Holds the steps both cashiers share: the verification (fingerprint window, binding check, code
 * window), the balance payment request and the sorting of its failures, and the push of the result
 * page. It also holds the navigation helpers PaymentScreen uses. All are free functions over the
 * order's payment data except BackSwipeBlocker. That class remembers the navigation controller it
 * disabled, so release re-enables that same one.
 */
#include "app/Class/Buy/Pay/PaymentSteps.h"

#include "app/Class/Alert/BindingPrompt.h"
#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/FingerprintCheck.h"
#include "platform/sdk/FingerprintAuthenticator.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

namespace PaymentSteps {

namespace {

// classify sorts these server statuses into checkPassed and contactService; any other status from
// a reply counts as refused.
constexpr std::int64_t checkPassedStatus = -500005;
constexpr std::int64_t contactServiceStatuses[] = { -200015, -200006 };
constexpr int weChatDefaultWay = 3;

} // namespace

std::string verificationModeForChannel(int channel)
{
    // Channel 0 becomes "1" and channel 2 becomes "3".
    return std::to_string(channel + 1);
}

bool canVerifyFingerprint()
{
    return FingerprintAuthenticator::create()->canEvaluatePolicy(FingerprintPolicy::deviceOwnerAuthenticationWithBiometrics);
}

void waitForFingerprint(MMTouchIdWindow::CallBack outcome)
{
    auto window = UIView::make<MMTouchIdWindow>(UIScreen::main().bounds());
    window->callBack = std::move(outcome);
    const std::weak_ptr<MMTouchIdWindow> weakWindow = window;
    // The window is captured weakly, so a verification that finishes after the window is gone does
    // nothing.
    verifyTouchId([weakWindow](bool succeeded, bool cancelledByUser, bool otherFailure) {
        if (auto shown = weakWindow.lock())
            shown->finishVerification(succeeded, cancelledByUser, otherFailure);
    });
    window->runloop.run();
}

Binding checkBindingOrPrompt(const JSON& order)
{
    // Either binding is enough. Only with neither is the prompt shown; accepting gives toBind and
    // declining gives declined, and neither counts as bound.
    if (order["isBindMobile"].boolValue() || order["isBindWechat"].boolValue())
        return Binding::bound;
    return promptToBindPhoneOrWeChat() ? Binding::toBind : Binding::declined;
}

std::shared_ptr<MMValidWindow> showCodeWindow(const JSON& order, MMValidWindow::CallBack callBack)
{
    return MMValidWindow::show(kPaymentCodeType, kPaymentCodeType, order["phoneNum"].stringValue(),
        order["wechatNick"].stringValue(), std::move(callBack), order["isBindWechat"].boolValue(),
        order["isBindMobile"].boolValue(), order["defaultValidateWay"].intValue() != weChatDefaultWay, true,
        order["orderNo"].stringValue());
}

void payOrderBalance(const JSON& order, const std::string& payCode, bool useBalance, bool useKzuan,
    const std::string& type, const std::string& verificationMode, RequestSuccess success, RequestFailure failure)
{
    postWithSession(apiOrderPayOrderBalance(),
        { { "orderNo", order["orderNo"].stringValue() }, { "payCode", payCode }, { "useBalance", useBalance },
            { "useKzuan", useKzuan }, { "type", type }, { "vMode", verificationMode } },
        std::move(success), std::move(failure));
}

BalanceFailure classify(const Error& error)
{
    // An error without a server reply is noReply before any status is read.
    if (!carriesServerReply(error))
        return BalanceFailure::noReply;
    const auto status = serverStatus(error);
    if (status == checkPassedStatus)
        return BalanceFailure::checkPassed;
    for (const auto contactStatus : contactServiceStatuses)
        if (status == contactStatus)
            return BalanceFailure::contactService;
    return BalanceFailure::refused;
}

void showPayResult(const std::shared_ptr<UINavigationController>& navigationController, const std::string& orderNo,
    const std::string& type)
{
    // With no navigation controller, no result page is made.
    if (!navigationController)
        return;
    auto result = KSMMPayResultViewController::create();
    result->orderNo = orderNo;
    result->type = type;
    navigationController->pushViewController(result, true);
}

void BackSwipeBlocker::block(const std::shared_ptr<UINavigationController>& navigationController)
{
    // The pointer is stored even when null, so a release after such a block does nothing.
    navigation_ = navigationController;
    if (!navigationController)
        return;
    if (auto swipe = navigationController->interactivePopGestureRecognizer())
        swipe->setEnabled(false);
}

void BackSwipeBlocker::release()
{
    const auto navigation = navigation_.lock();
    // The pointer is reset before re-enabling, so a second release does nothing.
    navigation_.reset();
    if (!navigation)
        return;
    if (auto swipe = navigation->interactivePopGestureRecognizer())
        swipe->setEnabled(true);
}

void removeFirstFromNavigationStack(const std::shared_ptr<UINavigationController>& navigationController,
    const std::function<bool(const UIViewController&)>& matches)
{
    if (!navigationController)
        return;
    // Works on a copy of the stack and skips null entries. The stack is set back, without
    // animation, only when a match is erased. The return right after the erase keeps the
    // invalidated iterator from being used.
    auto stack = navigationController->viewControllers();
    for (auto entry = stack.begin(); entry != stack.end(); ++entry) {
        if (*entry && matches(**entry)) {
            stack.erase(entry);
            navigationController->setViewControllers(stack, false);
            return;
        }
    }
}

} // namespace PaymentSteps
