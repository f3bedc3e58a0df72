#include "app/Class/Accound/MMLoginViewModel.h"

#include "app/Class/Accound/AccountRequests.h"
#include "app/Class/Accound/CodeImage.h"
#include "app/Class/Accound/MMLoginViewController.h"
#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Accound/Partner/PartnerSignIn.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Weakly.h"
#include "app/Class/Alert/MMLoginAlertWindow.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Class/Root/Request.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/CustomerServiceHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/RSAEncryptor.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Settings.h"
#include "platform/foundation/Text.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

std::shared_ptr<MMLoginViewModel> MMLoginViewModel::create()
{
    auto model = std::make_shared<MMLoginViewModel>();
    const std::weak_ptr<MMLoginViewModel> weakModel = model;
    model->partnerSignIn = PartnerSignIn::create({
        [weakModel]() -> std::shared_ptr<UIViewController> {
            auto strong = weakModel.lock();
            return strong ? strong->vc.lock() : nullptr;
        },
        [weakModel] {
            auto strong = weakModel.lock();
            if (auto screen = strong ? strong->vc.lock() : nullptr)
                screen->finishWithLoginState();
        },
        [weakModel](const Error&, const std::string& message) {
            if (auto strong = weakModel.lock())
                strong->showMessage(message);
        },
    });
    return model;
}

std::optional<std::string> MMLoginViewModel::inputProblem(const std::string& userName, const std::string& password,
    const std::string& verCode, bool needsCode)
{
    if (userName.empty())
        return "请输入有效的用户名";
    const auto passwordLength = Text::characterCount(password);
    if (passwordLength < 6 || passwordLength > 20)
        return "密码长度为6-20位，字母区分大小写";
    if (needsCode && Text::characterCount(verCode) != 4)
        return "请输入正确的图形验证码";
    return std::nullopt;
}

std::shared_ptr<UIView> MMLoginViewModel::screenView() const
{
    auto screen = vc.lock();
    return screen ? screen->viewIfLoaded() : nullptr;
}

void MMLoginViewModel::endEditing() const
{
    if (auto view = screenView())
        view->endEditing(true);
}

void MMLoginViewModel::showMessage(const std::string& text) const
{
    if (auto view = screenView())
        ::showMessage(*view, text, 1.0);
}

void MMLoginViewModel::bindView()
{
    auto screen = vc.lock();
    if (!screen)
        return;
    auto self = shared_from_this();
    if (auto field = screen->userNameTextField.lock())
        bindTwoWay(field, userName);
    if (auto field = screen->passwordTextField.lock())
        bindTwoWay(field, password);
    if (auto field = screen->verCodeTextField.lock())
        bindTwoWay(field, verCode);
    auto& bag = rx::appSubscriptionBag();
    bag.insert(isNeedLoginCode.subscribeWeak(self, [](MMLoginViewModel& model, bool needed) { model.showCodeRow(needed); }));
    const auto bindTap = [&](const std::shared_ptr<UIButton>& button, void (MMLoginViewModel::*action)()) {
        if (button)
            bag.insert(button->tap().subscribeWeak(self, [action](MMLoginViewModel& model, const rx::Unit&) {
                (model.*action)();
            }));
    };
    bindTap(screen->loginButton.lock(), &MMLoginViewModel::loginTapped);
    bindTap(screen->verCodeButton.lock(), &MMLoginViewModel::getImageCode);
    bindTap(screen->registButton.lock(), &MMLoginViewModel::openPhoneRegist);
    bindTap(screen->rightButton, &MMLoginViewModel::openPhoneRegist);
    bindTap(screen->lossPasswordButton.lock(), &MMLoginViewModel::openLostPassword);
    bindTap(screen->qqButton.lock(), &MMLoginViewModel::qqLogin);
    bindTap(screen->wxButton.lock(), &MMLoginViewModel::wechatLogin);
}

void MMLoginViewModel::showCodeRow(bool shown) const
{
    auto screen = vc.lock();
    if (!screen)
        return;
    if (auto row = screen->verCodeBackView.lock())
        row->setHidden(!shown);
    if (auto height = screen->verBackConstraint.lock())
        height->setConstant(shown ? MMLoginViewController::codeRowHeight : 0);
}

void MMLoginViewModel::requestNeedCode()
{
    postAsGuest(apiUserIsNeedCodeForLogin(), {},
        weakly(shared_from_this(), [](MMLoginViewModel& model, const JSON& data, const std::string&) {
            model.applyNeedCode(data);
        }),
        [](const Error&, const std::string&) {});
}

void MMLoginViewModel::applyNeedCode(const JSON& data)
{
    isNeedLoginCode.setValue(data["needImage"].boolValue());
    if (isNeedLoginCode.value())
        showCodeImage(data["codeImage"]);
}

void MMLoginViewModel::showCodeImage(const JSON& codeImage) const
{
    auto screen = vc.lock();
    ::showCodeImage(screen ? screen->verCodeButton.lock() : nullptr, codeImage);
}

void MMLoginViewModel::getImageCode()
{
    postAsGuest(apiUserGetImageCode(), { { "type", kLoginImageCodeType } },
        weakly(shared_from_this(), [](MMLoginViewModel& model, const JSON& data, const std::string&) {
            model.showCodeImage(data["codeImage"]);
        }),
        weakly(shared_from_this(), [](MMLoginViewModel& model, const Error&, const std::string& message) {
            model.showMessage(message);
        }));
}

void MMLoginViewModel::loginTapped()
{
    endEditing();
    if (auto problem = inputProblem(userName.value(), password.value(), verCode.value(), isNeedLoginCode.value())) {
        showMessage(*problem);
        return;
    }
    userLogin();
}

void MMLoginViewModel::userLogin()
{
    auto encrypted = RSAEncryptor::encryptString(password.value(), Settings::shared().rsaPublicKey());
    if (!encrypted) {
        showMessage("密码加密异常");
        return;
    }
    if (auto view = screenView())
        showLoading(*view, "请稍等...");
    // The image code always goes along, also while the server does not ask for one.
    postAsGuest(apiUserUserLogin(),
        { { "imageCode", verCode.value() }, { "userId", userName.value() }, { "password", *encrypted } },
        weakly(shared_from_this(), [](MMLoginViewModel& model, const JSON& data, const std::string&) {
            model.loginDidSucceed(data);
        }),
        weakly(shared_from_this(), [](MMLoginViewModel& model, const Error& error, const std::string& message) {
            model.loginDidFail(error, message);
        }));
}

void MMLoginViewModel::loginDidSucceed(const JSON& data)
{
    if (auto view = screenView())
        hideLoading(*view);
    auto& session = KSMMApp::shared();
    session.token.setValue(data["token"].stringValue());
    session.userName.setValue(userName.value());
    if (auto screen = vc.lock())
        screen->finishWithLoginState();
    trackEvent("KS630_Account_Loginn_Success");
}

void MMLoginViewModel::loginDidFail(const Error& error, const std::string& message)
{
    if (auto view = screenView())
        hideLoading(*view);
    // A spent code is never sent again: the field and the value are emptied together.
    if (isNeedLoginCode.value())
        verCode.setValue("");
    const auto status = serverStatus(error);
    if (status == kStatusContactService) {
        std::weak_ptr<MMLoginViewController> screen = vc;
        MMLoginAlertWindow::show(
            message,
            [screen](bool done, MMLoginAlertWindow&) {
                auto strong = screen.lock();
                if (done && strong)
                    openCustomerServiceChat(strong->navigationController());
            },
            "联系客服", "取消", true, false);
        return;
    }
    showMessage(message);
    if (status)
        requestNeedCode();
}

void MMLoginViewModel::openPhoneRegist()
{
    endEditing();
    if (auto screen = vc.lock())
        screen->show(std::make_shared<MMPhoneRegistViewController>(), nullptr);
}

void MMLoginViewModel::openLostPassword()
{
    endEditing();
    auto screen = vc.lock();
    if (!screen)
        return;
    auto lostPassword = std::make_shared<MMLossUserNameViewController>();
    lostPassword->setTitle("找回登录密码");
    screen->show(lostPassword, nullptr);
    trackEvent("KS630_Account_Loss_Password");
}

void MMLoginViewModel::qqLogin()
{
    partnerSignIn->qqLogin();
}

void MMLoginViewModel::wechatLogin()
{
    partnerSignIn->wechatLogin();
}
