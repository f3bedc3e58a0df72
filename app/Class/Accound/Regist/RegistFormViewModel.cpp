/*
 * Holds the behaviour both registration forms share, reaching the screen's views only through
 * formParts. A subclass provides formParts, and it may come back empty once the screen is gone.
 * bindFormParts ties isNeedLoginCode to the image-code row and the two code buttons to
 * sendPhoneCode and getImageCode; requestNeedCode asks the server whether an image code is needed.
 * Sending the SMS code checks the input, posts as a guest and starts a 60-second resend countdown.
 * Failures are sorted by server status into a toast, a customer-service offer or an offer to log
 * in. showSuccessWindow keeps the countdown window in `success` until its callback.
 */
#include "app/Class/Accound/Regist/RegistFormViewModel.h"

#include "app/Class/Accound/AccountRequests.h"
#include "app/Class/Accound/CodeImage.h"
#include "app/Class/Accound/LoginFlowReturn.h"
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Alert/CustomerServiceOffer.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr int resendSeconds = 60;

const UIColor& disabledRegistColor()
{
    static const UIColor color = UIColor::fromRGB255(187, 187, 187);
    return color;
}

} // namespace

bool RegistFormViewModel::isMobileNumber(const std::string& number)
{
    // Example: "13800000000" passes, while "23800000000" or a 10-digit number fails.
    return Text::characterCount(number) == 11 && number.starts_with("1");
}

bool RegistFormViewModel::codesComplete(const std::string& number, const std::string& imageCode,
    const std::string& smsCode, bool needsImageCode)
{
    // The image code counts only while one is needed. With needsImageCode false, an empty image
    // code still passes if the number has 11 characters and the SMS code has 6.
    return Text::characterCount(number) == 11 && (!needsImageCode || Text::characterCount(imageCode) == 4)
        && Text::characterCount(smsCode) == 6;
}

std::optional<std::string> RegistFormViewModel::smsRequestProblem(const std::string& number,
    const std::string& imageCode, bool needsImageCode)
{
    // The checks run in order, so a bad number is reported before a bad image code.
    if (!isMobileNumber(number))
        return "请输入正确的手机号";
    if (needsImageCode && Text::characterCount(imageCode) != 4)
        return "请输入有效的图形验证码";
    return std::nullopt;
}

std::shared_ptr<UIViewController> RegistFormViewModel::screen() const
{
    return formParts().screen;
}

void RegistFormViewModel::bindFormParts()
{
    auto self = shared_from_this();
    const auto parts = formParts();
    // The row follows every change of isNeedLoginCode, including the changes from requestNeedCode
    // after an SMS failure.
    bag_.insert(isNeedLoginCode.subscribeWeak(self, [](RegistFormViewModel& model, bool needed) {
        model.setCodeRowVisible(needed);
    }));
    if (parts.sendVerButton)
        bag_.insert(parts.sendVerButton->tap().subscribeWeak(self, [](RegistFormViewModel& model, const rx::Unit&) {
            model.sendPhoneCode();
        }));
    if (parts.imageVerButton)
        bag_.insert(parts.imageVerButton->tap().subscribeWeak(self, [](RegistFormViewModel& model, const rx::Unit&) {
            model.getImageCode();
        }));
}

void RegistFormViewModel::setCodeRowVisible(bool visible) const
{
    const auto parts = formParts();
    if (parts.codeRow)
        parts.codeRow->setHidden(!visible);
    if (parts.codeRowHeight)
        parts.codeRowHeight->setConstant(visible ? codeRowHeight : 0);
}

void RegistFormViewModel::paintRegistButton(bool enabled) const
{
    const auto button = formParts().registButton;
    if (!button)
        return;
    button->setEnabled(enabled);
    // The colour follows the enabled state: the theme blue when enabled, grey (187, 187, 187) when
    // disabled.
    button->setBackgroundColor(enabled ? kThemeBlueColor() : disabledRegistColor());
}

void RegistFormViewModel::requestNeedCode()
{
    // A failed check is ignored, so isNeedLoginCode and the row stay as they were.
    postAsGuest(apiUserIsNeedCodeForReg(), {},
        weakly(shared_from_this(), [](RegistFormViewModel& model, const JSON& data, const std::string&) {
            model.applyNeedCode(data);
        }),
        [](const Error&, const std::string&) {});
}

void RegistFormViewModel::applyNeedCode(const JSON& data)
{
    // The variable is set first, so the row opens through its subscription, and then the picture
    // goes into the image button.
    isNeedLoginCode.setValue(data["needImage"].boolValue());
    if (isNeedLoginCode.value())
        showCodeImage(formParts().imageVerButton, data["codeImage"]);
}

void RegistFormViewModel::getImageCode()
{
    postAsGuest(apiUserGetImageCode(), { { "type", kRegistImageCodeType } },
        weakly(shared_from_this(), [](RegistFormViewModel& model, const JSON& data, const std::string&) {
            showCodeImage(model.formParts().imageVerButton, data["codeImage"]);
        }),
        weakly(shared_from_this(), [](RegistFormViewModel& model, const Error&, const std::string& message) {
            toastOn(model.screen(), message);
        }));
}

void RegistFormViewModel::sendPhoneCode()
{
    endEditingOn(screen());
    // Read once, so the check and the request agree on whether the image code is sent.
    const bool needsImageCode = isNeedLoginCode.value();
    if (auto problem = smsRequestProblem(userName.value(), imageVerCode.value(), needsImageCode)) {
        toastOn(screen(), *problem);
        return;
    }
    showWaitingOn(screen());
    // When no image code is needed, an empty string is sent as imageCode.
    postAsGuest(apiUserSendPhoneCode(),
        { { "phone", userName.value() }, { "codeType", kRegistCodeType },
            { "imageCode", needsImageCode ? imageVerCode.value() : std::string() } },
        weakly(shared_from_this(), [](RegistFormViewModel& model, const JSON&, const std::string& message) {
            model.smsCodeDidSend(message);
        }),
        weakly(shared_from_this(), [](RegistFormViewModel& model, const Error& error, const std::string& message) {
            model.smsCodeDidFail(error, message);
        }));
}

void RegistFormViewModel::smsCodeDidSend(const std::string& message)
{
    hideWaitingOn(screen());
    toastOn(screen(), message);
    if (auto button = formParts().sendVerButton)
        startCountdown(*button, resendSeconds, "", "s后重试", "获取验证码");
}

void RegistFormViewModel::smsCodeDidFail(const Error& error, const std::string& message)
{
    hideWaitingOn(screen());
    const auto status = serverStatus(error);
    // The server now wants an image code, so the need is asked again to open the row with a
    // picture, and the message says why.
    if (status == kStatusImageCodeNeeded) {
        requestNeedCode();
        toastOn(screen(), message);
    } else if (status == kStatusContactService || status == kStatusCodeLimit) {
        showContactAlert(message);
    } else if (status == kStatusAlreadyRegistered) {
        offerLogin(message);
    } else {
        toastOn(screen(), message);
    }
}

void RegistFormViewModel::registDidFail(const Error& error, const std::string& message)
{
    hideWaitingOn(screen());
    const auto status = serverStatus(error);
    // Unlike the SMS failures, kStatusCodeLimit and kStatusImageCodeNeeded get no special handling
    // here and end as toasts.
    if (status == kStatusContactService)
        showContactAlert(message);
    else if (status == kStatusAlreadyRegistered)
        offerLogin(message);
    else
        toastOn(screen(), message);
}

bool RegistFormViewModel::showContactAlert(const std::string& message)
{
    const auto shown = screen();
    // The offer goes on the screen's navigation stack, or null once the screen is gone.
    return offerCustomerService(message, shown ? shown->navigationController() : nullptr);
}

void RegistFormViewModel::offerLogin(const std::string& message)
{
    bool toLogin = false;
    MMLoginAlertWindow::show(
        message, [&toLogin](bool done, MMLoginAlertWindow&) { toLogin = done; }, "登录账号", "取消", true, false);
    if (toLogin)
        backLogin();
}

void RegistFormViewModel::backLogin()
{
    const auto shown = screen();
    popToLoginScreen(shown ? shown->navigationController() : nullptr);
}

void RegistFormViewModel::showSuccessWindow()
{
    // The window covers the main screen; resuming its timer starts the countdown.
    auto window = UIView::make<MMPhoneRegistAlertWindow>(UIScreen::main().bounds());
    if (window->timer)
        window->timer->resume();
    // `success` holds the window until the callback clears it, after the window has hidden itself.
    success = window;
    window->callBack = weakly(shared_from_this(), [](RegistFormViewModel& model) {
        if (model.success)
            model.success->removeFromSuperview();
        model.success.reset();
        // Runs only after the window is dropped, so a subclass can move on without it.
        model.successWindowDidEnd();
    });
}
