#include "app/Class/Accound/MMLossUserNameViewController.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/CodeImage.h"
#include "app/Class/Accound/MMLossPhoneVerViewController.h"
#include "app/Class/Accound/PasswordFlow.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Alert/BindingPrompt.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMColors.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"

MMLossUserNameViewController::MMLossUserNameViewController()
    : MMBaseViewController(std::string(interfaceName))
{
    setTitle(std::string(kRecoverPasswordTitle));
}

std::optional<std::string> MMLossUserNameViewController::inputProblem(const std::string& userName,
    const std::string& imageCode)
{
    if (Text::characterCount(userName) < 4)
        return "请输入有效的用户名";
    if (Text::characterCount(imageCode) != 4)
        return "请输入正确的验证码";
    return std::nullopt;
}

void MMLossUserNameViewController::setupUI()
{
    setFieldMargins({ userNameTextField.lock(), verCodeTextField.lock() }, 20);
    roundFormButton(nextButton.lock());
}

void MMLossUserNameViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    loadImageCode();
    view()->setBackgroundColor(kBackgroundGrayColor());
    auto field = userNameTextField.lock();
    if (!field)
        return;
    // A signed-in user changes the password of their own account.
    if (KSMMApp::shared().isLogin.value()) {
        field->setText(KSMMApp::shared().userName.value());
        field->setEnabled(false);
    }
    field->setDelegate(std::static_pointer_cast<MMLossUserNameViewController>(sharedController()));
    field->setAutocorrectionType(UITextAutocorrectionType::No);
}

void MMLossUserNameViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void MMLossUserNameViewController::loadImageCode()
{
    const auto self = std::static_pointer_cast<MMLossUserNameViewController>(sharedController());
    postWithSession(apiUserGetImageCode(), { { "type", kImageCodeType } },
        weakly(self, [](MMLossUserNameViewController& screen, const JSON& data, const std::string&) {
            showCodeImage(screen.verCodeButton.lock(), data["codeImage"]);
        }),
        weakly(self, [](MMLossUserNameViewController& screen, const Error&, const std::string& message) {
            toastOn(screen.sharedController(), message);
        }));
}

void MMLossUserNameViewController::verCodeButtonClick()
{
    loadImageCode();
}

void MMLossUserNameViewController::nextButtonClick()
{
    endEditingOn(sharedController());
    const auto name = userNameTextField.lock();
    const auto code = verCodeTextField.lock();
    if (auto problem = inputProblem(name ? name->text() : "", code ? code->text() : "")) {
        toastOn(sharedController(), *problem);
        return;
    }
    checkUserName();
}

void MMLossUserNameViewController::checkUserName()
{
    const auto name = userNameTextField.lock();
    const auto code = verCodeTextField.lock();
    showWaitingOn(sharedController());
    const auto self = std::static_pointer_cast<MMLossUserNameViewController>(sharedController());
    postWithSession(apiUserFindPswCheck(),
        { { "userId", name ? name->text() : "" }, { "imageCode", code ? code->text() : "" } },
        weakly(self, [](MMLossUserNameViewController& screen, const JSON& data, const std::string&) {
            hideWaitingOn(screen.sharedController());
            screen.loadImageCode();
            screen.handleCheckResult(data);
        }),
        weakly(self, [](MMLossUserNameViewController& screen, const Error&, const std::string& message) {
            // Every answer spends the image code.
            screen.loadImageCode();
            hideWaitingOn(screen.sharedController());
            toastOn(screen.sharedController(), message);
        }));
}

void MMLossUserNameViewController::handleCheckResult(const JSON& data)
{
    if (!data["isBindPhone"].boolValue() && !data["isBindWeChat"].boolValue()) {
        promptToBindPhoneOrWeChat();
        return;
    }
    auto next = std::make_shared<MMLossPhoneVerViewController>();
    const auto name = userNameTextField.lock();
    next->userName = name ? name->text() : "";
    next->model = data;
    next->setTitle(title());
    show(next, nullptr);
}

void MMLossUserNameViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    endEditingOn(sharedController());
    MMBaseViewController::touchesBegan(touches, event);
}

bool MMLossUserNameViewController::textFieldShouldChangeCharactersInRange(UITextField&, NSRange, const std::string& text)
{
    return text != " ";
}
