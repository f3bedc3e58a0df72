/*
 * Runs the phone registration on top of RegistFormViewModel. bind ties the four text fields to the
 * model's variables, derives the register button's state from them, and routes taps to userReg and
 * the partner sign-in. It then lets the base's bindFormParts add the code row and code buttons.
 * userReg encrypts the password and posts the registration as a guest. Success shows the countdown
 * window, whose end returns to the login screen, and failure goes to the shared registDidFail.
 */
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewModel.h"

#include "app/Class/Accound/AccountRequests.h"
#include "app/Class/Accound/LoginFlowReturn.h"
#include "app/Class/Accound/Partner/PartnerSignIn.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/RSAEncryptor.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"

namespace {

constexpr std::int64_t statusPartnerContactService = -200020;

} // namespace

std::shared_ptr<MMPhoneRegistViewModel> MMPhoneRegistViewModel::create()
{
    auto model = std::make_shared<MMPhoneRegistViewModel>();
    // The sign-in's callbacks hold the model weakly because the model owns the sign-in; a strong
    // capture would keep both alive.
    const std::weak_ptr<MMPhoneRegistViewModel> weakModel = model;
    model->partnerSignIn = PartnerSignIn::create({
        [weakModel]() -> std::shared_ptr<UIViewController> {
            auto strong = weakModel.lock();
            return strong ? strong->vc.lock() : nullptr;
        },
        [weakModel] {
            if (auto strong = weakModel.lock())
                strong->finishPartnerLogin();
        },
        [weakModel](const Error& error, const std::string& message) {
            if (auto strong = weakModel.lock())
                strong->partnerLoginDidFail(error, message);
        },
    });
    return model;
}

std::shared_ptr<MMPhoneRegistViewModel> MMPhoneRegistViewModel::sharedModel()
{
    return std::static_pointer_cast<MMPhoneRegistViewModel>(shared_from_this());
}

bool MMPhoneRegistViewModel::validateRegistInput(const std::string& number, const std::string& password,
    const std::string& imageCode, const std::string& smsCode, bool needsImageCode)
{
    // Example: with a complete number and codes, a 5-character password leaves the button
    // disabled, 6 to 20 characters enable it, and 21 disable it again.
    const auto passwordLength = Text::characterCount(password);
    return codesComplete(number, imageCode, smsCode, needsImageCode) && passwordLength >= 6 && passwordLength <= 20;
}

RegistFormViewModel::FormParts MMPhoneRegistViewModel::formParts() const
{
    auto screen = vc.lock();
    if (!screen)
        return {};
    // The order follows FormParts: screen, send button, image button, register button, code row,
    // row height. With the screen gone, all parts are null, which every user checks.
    return { screen, screen->sendVerButton.lock(), screen->imageVerButton.lock(), screen->registButton.lock(),
        screen->verBackView.lock(), screen->verBackHeight.lock() };
}

void MMPhoneRegistViewModel::bind()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    // Each field binds only if it is still alive; typing updates the variable, and setting the
    // variable updates the field.
    if (auto field = screen->phoneTextField.lock())
        bindTwoWay(field, userName);
    if (auto field = screen->passwordTextField.lock())
        bindTwoWay(field, password);
    if (auto field = screen->imageVerTextField.lock())
        bindTwoWay(field, imageVerCode);
    if (auto field = screen->smsVerTextField.lock())
        bindTwoWay(field, phoneVerCode);

    auto self = sharedModel();
    // Held weakly, so that the typed password goes with the screen.
    bag_.insert(rx::combineLatest(userName, password, imageVerCode, phoneVerCode, isNeedLoginCode,
        &MMPhoneRegistViewModel::validateRegistInput)
                    .subscribeWeak(self, [](MMPhoneRegistViewModel& model, bool valid) { model.paintRegistButton(valid); }));
    // Subscribes a button's taps with the model held weakly, skipping a null button. It captures
    // by reference, so it is used only within bind.
    const auto bindTap = [&](const std::shared_ptr<UIButton>& button, auto action) {
        if (button)
            bag_.insert(button->tap().subscribeWeak(self, [action](MMPhoneRegistViewModel& model, const rx::Unit&) {
                action(model);
            }));
    };
    bindTap(screen->registButton.lock(), [](MMPhoneRegistViewModel& model) { model.userReg(); });
    bindTap(screen->qqbutton.lock(), [](MMPhoneRegistViewModel& model) { model.partnerSignIn->qqLogin(); });
    bindTap(screen->wxbutton.lock(), [](MMPhoneRegistViewModel& model) { model.partnerSignIn->wechatLogin(); });
    // Last, the base binds the image-code row's visibility and the send-code and image-code
    // buttons.
    bindFormParts();
}

void MMPhoneRegistViewModel::userReg()
{
    auto screen = vc.lock();
    endEditingOn(screen);
    // Only the first digit is checked here. The 11-character length already gates the button, so
    // an 11-digit number starting with 2 is stopped by this toast.
    if (!userName.value().starts_with("1")) {
        toastOn(screen, "请输入有效的手机号");
        return;
    }
    // The password leaves only as RSA ciphertext under the key from Settings. A failed encryption
    // stops before the waiting indicator appears.
    auto encrypted = RSAEncryptor::encryptString(password.value(), Settings::shared().rsaPublicKey());
    if (!encrypted) {
        toastOn(screen, "密码加密异常");
        return;
    }
    showWaitingOn(screen);
    // The image code is not part of the registration: it guarded the SMS request.
    postAsGuest(apiUserUserReg(),
        { { "phone", userName.value() }, { "password", *encrypted }, { "phoneCode", phoneVerCode.value() } },
        weakly(sharedModel(), [](MMPhoneRegistViewModel& model, const JSON&, const std::string&) {
            // The server's data is not used; success only hides the indicator and starts the
            // countdown window.
            model.registDidSucceed();
        }),
        weakly(sharedModel(), [](MMPhoneRegistViewModel& model, const Error& error, const std::string& message) {
            model.registDidFail(error, message);
        }));
    // Counts registration attempts: logged for every request sent, whatever the answer.
    trackEvent("KS630_Account_Regist_Success");
}

void MMPhoneRegistViewModel::registDidSucceed()
{
    hideWaitingOn(vc.lock());
    showSuccessWindow();
}

void MMPhoneRegistViewModel::successWindowDidEnd()
{
    // Called by the base after it has dropped the countdown window; it returns to the login screen
    // below this one.
    backLogin();
}

void MMPhoneRegistViewModel::finishPartnerLogin()
{
    auto screen = vc.lock();
    finishLoginFlow(screen ? screen->navigationController() : nullptr, WithoutLoginScreen::stay);
}

void MMPhoneRegistViewModel::partnerLoginDidFail(const Error& error, const std::string& message)
{
    if (serverStatus(error) == statusPartnerContactService)
        showContactAlert(message);
    else
        toastOn(vc.lock(), message);
}
