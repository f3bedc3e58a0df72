#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMValidWindow.h"
#include "app/Class/Alert/TouchId/MMTouchIdWindow.h"
#include "app/Class/Root/Request.h"
#include "platform/foundation/JSON.h"

class UINavigationController;
class UIViewController;

// The steps both cashiers take before and while they pay from the balance or the points, on the
// order's payment data (the getPayOrderInfo reply): the verification (fingerprint, binding check,
// code window), the balance payment request and what its failures mean, and the result page.
namespace PaymentSteps {

// The verification modes sent as "vMode".
inline constexpr const char* kFingerprintMode = "8";
// "2" for a code sent by SMS (channel 1), "3" for one sent through WeChat (channel 2).
std::string verificationModeForChannel(int channel);
// The code type of a payment code.
inline constexpr int kPaymentCodeType = 54;

// Whether a fresh fingerprint context can check the device owner's fingerprint now.
bool canVerifyFingerprint();
// Shows the fingerprint window over the screen, starts the first check and waits in a nested run
// loop until the window closes; `outcome` runs inside the wait's last turn, before this returns.
void waitForFingerprint(MMTouchIdWindow::CallBack outcome);

// How the binding check ended.
enum class Binding {
    bound,    // a phone or WeChat is bound: go on to the code window
    toBind,   // nothing bound; the user went to the binding page
    declined, // nothing bound; the user declined to bind
};
// The order's binding ("isBindMobile", "isBindWechat"); without one, the binding prompt, which
// waits for the user's answer.
Binding checkBindingOrPrompt(const JSON& order);

// The code window for paying this order: code type 54 on both channels, the order's bound phone
// and WeChat, starting on WeChat when the order's "defaultValidateWay" is 3. It sends the first
// code at once.
std::shared_ptr<MMValidWindow> showCodeWindow(const JSON& order, MMValidWindow::CallBack callBack);

// POST /api/Order/payOrderBalance for the order, with the session's token.
void payOrderBalance(const JSON& order, const std::string& payCode, bool useBalance, bool useKzuan,
    const std::string& type, const std::string& verificationMode, RequestSuccess success, RequestFailure failure);

// What a failed balance payment means.
enum class BalanceFailure {
    checkPassed,    // -500005: the check passed, the order is not paid yet
    contactService, // -200015, -200006: the server sends the user to customer service
    refused,        // any other answer of the server
    noReply,        // no usable reply (no connection, a reply that is not an object)
};
BalanceFailure classify(const Error& error);
inline constexpr const char* kNoReplyPaymentMessage = "支付失败,请稍后重试！";

// Pushes the payment result page for the order number and kind onto the navigation controller.
void showPayResult(const std::shared_ptr<UINavigationController>& navigationController, const std::string& orderNo,
    const std::string& type);

// Keeps the back swipe of the navigation controller a payment screen appears in off until the
// screen disappears (popped, it may have left the stack by then): these screens allow only the
// back button, which tells their opener how the payment ended.
class BackSwipeBlocker {
public:
    void block(const std::shared_ptr<UINavigationController>& navigationController);
    void release();

private:
    std::weak_ptr<UINavigationController> navigation_;
};

// Takes the first controller of the navigation stack (from the bottom) that `matches` out of it,
// without animation; nothing without a navigation controller or a match.
void removeFirstFromNavigationStack(const std::shared_ptr<UINavigationController>& navigationController,
    const std::function<bool(const UIViewController&)>& matches);

} // namespace PaymentSteps
