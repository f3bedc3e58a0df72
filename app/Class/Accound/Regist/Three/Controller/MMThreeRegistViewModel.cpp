/*
 * Drives the QQ or WeChat sign-up form. bind ties the three text fields to the model's variables
 * both ways, shows the nickname and picture as they are set, paints the register button from the
 * shared code rules and runs userReg on a tap. userReg checks the number and SMS code and posts
 * them, with the third-party identity, as a guest. On success the returned token becomes the app's
 * login, the result window shows, and its end finishes the login flow. Screen work goes through
 * the weak vc, so it is skipped once the screen is gone.
 */
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewModel.h"

#include "app/Class/Accound/AccountRequests.h"
#include "app/Class/Accound/LoginFlowReturn.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/URL.h"
#include "platform/rx/CombineLatest.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

std::shared_ptr<MMThreeRegistViewModel> MMThreeRegistViewModel::create()
{
    return std::make_shared<MMThreeRegistViewModel>();
}

std::shared_ptr<MMThreeRegistViewModel> MMThreeRegistViewModel::sharedModel()
{
    // shared_from_this needs the model to be owned by a shared_ptr, as create() makes it. The cast
    // holds because the class is final.
    return std::static_pointer_cast<MMThreeRegistViewModel>(shared_from_this());
}

bool MMThreeRegistViewModel::validateRegistInput(const std::string& number, const std::string& imageCode,
    const std::string& smsCode, bool needsImageCode)
{
    return codesComplete(number, imageCode, smsCode, needsImageCode);
}

RegistFormViewModel::FormParts MMThreeRegistViewModel::formParts() const
{
    auto screen = vc.lock();
    // With no screen every part is null, so the shared steps find nothing to act on.
    if (!screen)
        return {};
    return { screen, screen->sendVerButton.lock(), screen->verImageButton.lock(), screen->registButton.lock(),
        screen->verCodeBackView.lock(), screen->verBackViewHeight.lock() };
}

void MMThreeRegistViewModel::bind()
{
    auto screen = vc.lock();
    // bind does nothing until the controller has set vc.
    if (!screen)
        return;
    if (auto field = screen->phoneTextField.lock())
        bindTwoWay(field, userName);
    if (auto field = screen->smsVerTextField.lock())
        bindTwoWay(field, phoneVerCode);
    if (auto field = screen->verImageTextField.lock())
        bindTwoWay(field, imageVerCode);

    auto self = sharedModel();
    bag_.insert(nick.subscribeWeak(self, [](MMThreeRegistViewModel& model, const std::string& text) {
        auto shown = model.vc.lock();
        if (auto label = shown ? shown->userName.lock() : nullptr)
            label->setText(text);
    }));
    bag_.insert(image.subscribeWeak(self, [](MMThreeRegistViewModel& model, const std::string& address) {
        auto shown = model.vc.lock();
        auto picture = shown ? shown->userImageView.lock() : nullptr;
        // Only a string that parses as a URL is loaded; any other leaves the picture unchanged.
        if (picture && URL::fromString(address))
            setImageWithURL(*picture, address, placeholderImage());
    }));
    // Re-evaluated whenever any of the four values changes. For example, an 11-character number, a
    // 6-character SMS code and no image code enable the button while isNeedLoginCode is false. The
    // same input with isNeedLoginCode true keeps it grey until 4 image-code characters are typed.
    bag_.insert(rx::combineLatest(userName, imageVerCode, phoneVerCode, isNeedLoginCode,
        &MMThreeRegistViewModel::validateRegistInput)
                    .subscribeWeak(self, [](MMThreeRegistViewModel& model, bool valid) { model.paintRegistButton(valid); }));
    if (auto button = screen->registButton.lock())
        bag_.insert(button->tap().subscribeWeak(self, [](MMThreeRegistViewModel& model, const rx::Unit&) {
            model.userReg();
        }));
    bindFormParts();
}

void MMThreeRegistViewModel::userReg()
{
    auto screen = vc.lock();
    endEditingOn(screen);
    // The button can already be enabled by an 11-character number with any first digit, so the
    // leading "1" is checked here.
    if (!isMobileNumber(userName.value())) {
        toastOn(screen, "请输入正确的手机号");
        return;
    }
    if (Text::characterCount(phoneVerCode.value()) != 6) {
        toastOn(screen, "请输入有效的验证码");
        return;
    }
    // The HUD stays up until a reply; registDidSucceed hides it.
    showWaitingOn(screen);
    // The replies keep the model until they arrive: a token the server issued is stored even when
    // the screen has gone meanwhile.
    auto self = sharedModel();
    // loginType is whatever the opener set in type, "qq" unless changed. loginUnionid is always
    // sent empty.
    postAsGuest(apiUserUserReg(),
        { { "phone", userName.value() }, { "phoneCode", phoneVerCode.value() }, { "loginType", type },
            { "loginThirdId", loginThirdId.value() }, { "loginUnionid", std::string() },
            { "accessToken", accessToken.value() } },
        [self](const JSON& data, const std::string&) { self->registDidSucceed(data); },
        [self](const Error& error, const std::string& message) { self->registDidFail(error, message); });
}

void MMThreeRegistViewModel::registDidSucceed(const JSON& data)
{
    hideWaitingOn(vc.lock());
    // The token is stored before the result window shows, so the sign-in holds even if the screen
    // goes away during the countdown.
    KSMMApp::shared().token.setValue(data["token"].stringValue());
    showSuccessWindow();
    trackEvent("KS630_Account_Three_Regist_Success");
}

void MMThreeRegistViewModel::successWindowDidEnd()
{
    finishRegist();
}

void MMThreeRegistViewModel::finishRegist()
{
    auto screen = vc.lock();
    // When the screen is gone, finishLoginFlow gets no navigation controller.
    finishLoginFlow(screen ? screen->navigationController() : nullptr, WithoutLoginScreen::stay);
}
