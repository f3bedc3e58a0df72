/*
 * Runs the last password-flow screen from setup to leaving. setupUI pads both fields and installs
 * the eye buttons. doneClick checks the input through inputProblem, and submitPassword encrypts
 * the first field with the RSA public key from Settings and posts it with the session.
 * passwordDidSave stores the returned token and the user name, then leaveFlow picks where to go
 * from the screen's title. viewWillAppear and viewWillDisappear work as a pair: the first turns
 * the stack's back swipe off and remembers that stack, and the second turns the same stack's swipe
 * back on.
 */
#include "app/Class/Accound/MMUpdateViewController.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/LoginFlowReturn.h"
#include "app/Class/Accound/PasswordFlow.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Me/Setting/MMSettingViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/RSAEncryptor.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

namespace {

std::shared_ptr<UIButton> makeEye()
{
    auto eye = UIButton::create(CGRect { 0, 0, 24, 15 });
    eye->setImage(UIImage::named("isunlook"), UIControlState::Normal);
    eye->setImage(UIImage::named("islook"), UIControlState::Selected);
    return eye;
}

// Selected means readable.
void toggle(UIButton& eye, const std::weak_ptr<UITextField>& weakField)
{
    eye.setSelected(!eye.isSelected());
    if (auto field = weakField.lock())
        field->setSecureTextEntry(!eye.isSelected());
}

} // namespace

MMUpdateViewController::MMUpdateViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

// The length rule is checked before the match rule. So "abc" and "abd" get the length toast, not
// the mismatch toast. A 6-character password passes the length rule and a 21-character one fails
// it.
std::optional<std::string> MMUpdateViewController::inputProblem(const std::string& password, const std::string& repeated)
{
    const auto length = Text::characterCount(password);
    if (length < 6 || length > 20)
        return "密码长度为6-20位，字母区分大小写";
    if (password != repeated)
        return "两次输入密码不一致";
    return std::nullopt;
}

void MMUpdateViewController::setupUI()
{
    // Each field gets an empty left view 20 wide, so typed text starts inset from the border. A
    // field that has already gone is skipped.
    for (const auto& weakField : { passwordTextFiield, verpasswordTextField }) {
        if (auto field = weakField.lock()) {
            field->setLeftView(UIView::create(CGRect { 0, 0, 20, 1 }));
            field->setLeftViewMode(UITextFieldViewMode::Always);
        }
    }
    roundFormButton(doneButton.lock());
    setupPasswordToggles();
}

void MMUpdateViewController::setupPasswordToggles()
{
    // The eye actions hold the screen weakly. A strong capture would let the screen's own buttons,
    // which it keeps in showPassword and showVerPw, keep it alive.
    const std::weak_ptr<MMUpdateViewController> weakSelf
        = std::static_pointer_cast<MMUpdateViewController>(sharedController());
    // install writes the new button into the member it is given by reference. So showPassword and
    // showVerPw are set only once setupPasswordToggles has run, and the click handlers dereference
    // them without a check.
    const auto install = [&](std::shared_ptr<UIButton>& eye, const std::weak_ptr<UITextField>& weakField,
                             void (MMUpdateViewController::*action)()) {
        eye = makeEye();
        if (auto field = weakField.lock()) {
            field->setRightView(eye);
            field->setRightViewMode(UITextFieldViewMode::Always);
        }
        // Passing the action as a member pointer lets one closure serve both eyes. A call through
        // a pointer to a virtual member still goes to any override.
        eye->addTarget(UIControlEvents::TouchUpInside, [weakSelf, action] {
            if (auto self = weakSelf.lock())
                ((*self).*action)();
        });
    };
    install(showVerPw, verpasswordTextField, &MMUpdateViewController::showVerPwClick);
    install(showPassword, passwordTextFiield, &MMUpdateViewController::showPasswordClick);
}

void MMUpdateViewController::showPasswordClick()
{
    toggle(*showPassword, passwordTextFiield);
}

void MMUpdateViewController::showVerPwClick()
{
    toggle(*showVerPw, verpasswordTextField);
}

void MMUpdateViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    // The stack is kept in swipeTurnedOff_, so viewWillDisappear turns the swipe back on for this
    // same stack even if navigationController() no longer returns it.
    placeBelowNavigationBarBeforeSystem11();
    if (auto navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->setEnabled(false);
        swipeTurnedOff_ = navigation;
    }
}

void MMUpdateViewController::viewWillDisappear(bool animated)
{
    MMBaseViewController::viewWillDisappear(animated);
    if (auto navigation = swipeTurnedOff_.lock())
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
    // Clearing it means a second disappear without a new appear leaves the stack's gesture alone.
    swipeTurnedOff_.reset();
}

void MMUpdateViewController::popBack()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void MMUpdateViewController::doneClick()
{
    // Editing ends first, so the keyboard closes even when nothing is submitted.
    endEditingOn(sharedController());
    // With no user name the tap does nothing at all, and no toast is shown.
    if (!userName)
        return;
    const auto password = passwordTextFiield.lock();
    const auto repeated = verpasswordTextField.lock();
    // A field that has gone counts as empty text, which then fails the length rule.
    if (auto problem = inputProblem(password ? password->text() : "", repeated ? repeated->text() : "")) {
        toastOn(sharedController(), *problem);
        return;
    }
    submitPassword();
}

void MMUpdateViewController::submitPassword()
{
    const auto field = passwordTextFiield.lock();
    auto encrypted = RSAEncryptor::encryptString(field ? field->text() : "", Settings::shared().rsaPublicKey());
    // If encryption fails, only a toast is shown, and no request or waiting indicator follows.
    if (!encrypted) {
        toastOn(sharedController(), "密码加密异常");
        return;
    }
    // Both answers hide this indicator: the success path in passwordDidSave, the failure path in
    // the closure below.
    showWaitingOn(sharedController());
    const auto self = std::static_pointer_cast<MMUpdateViewController>(sharedController());
    // doneClick has already checked userName, so value_or only guards the type here.
    postWithSession(apiUserFindPswUpdatePsw(), { { "userId", userName.value_or("") }, { "password", *encrypted } },
        weakly(self, [](MMUpdateViewController& screen, const JSON& data, const std::string& message) {
            screen.passwordDidSave(data, message);
        }),
        weakly(self, [](MMUpdateViewController& screen, const Error&, const std::string& message) {
            hideWaitingOn(screen.sharedController());
            toastOn(screen.sharedController(), message);
        }));
}

void MMUpdateViewController::passwordDidSave(const JSON& data, const std::string& message)
{
    hideWaitingOn(sharedController());
    toastOn(sharedController(), message);
    // The server has changed the password either way; without a token the user is left signed
    // out (a recovery then tells the login screen's caller false).
    auto& session = KSMMApp::shared();
    session.token.setValue(data["token"].stringValue());
    session.userName.setValue(userName.value_or(""));
    // leaveFlow runs before the event is tracked, so the navigation has already started when the
    // event is recorded.
    leaveFlow();
    trackEvent("KS630_Account_Loss_Update_Password");
}

void MMUpdateViewController::leaveFlow()
{
    const auto navigation = navigationController();
    if (!navigation)
        return;
    // The title decides the mode. With kChangePasswordTitle the screen goes back to the settings
    // screen. With any other title it is treated as a recovery, and finishLoginFlow pops to the
    // root.
    if (title() != kChangePasswordTitle) {
        finishLoginFlow(navigation, WithoutLoginScreen::popToRoot);
        return;
    }
    // The stack is searched from its first screen, and the first settings screen found is the
    // target. If there is none, the screen stays where it is.
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<MMSettingViewController>(screen)) {
            navigation->popToViewController(screen, true);
            return;
        }
    }
}

void MMUpdateViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    // A touch outside the fields closes the keyboard before the base class handles the touches.
    endEditingOn(sharedController());
    MMBaseViewController::touchesBegan(touches, event);
}
