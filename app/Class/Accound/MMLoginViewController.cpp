#include "app/Class/Accound/MMLoginViewController.h"

#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/MMLoginViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The screen's layout: the two fields, the image-code row (collapsed at first), the login button,
// the links to the lost password and the registration, and the two partner sign-in buttons.
InterfaceRegistry::Objects buildLoginInterface(const std::shared_ptr<MMLoginViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto userName = makeFormField("请输入用户名");
    auto password = makeFormField("请输入密码");
    password->setSecureTextEntry(true);
    auto codeButton = UIButton::create();
    codeButton->setBackgroundColor(kBackgroundGrayColor());
    auto code = makeFieldButtonRow("请输入图形验证码", codeButton, 100);
    auto login = makeFormButton("登录");
    auto lostPassword = makeTextButton("忘记密码?", kTextMediumColor());
    auto regist = makeTextButton("快速注册", kThemeBlueColor());
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { userName, password, code.row, login, lostPassword, regist })
        root->addSubview(view);
    const auto partners = addPartnerButtons(*root);

    stackBelow(userName, nullptr, 20, kFormFieldHeight);
    stackBelow(password, userName, 10, kFormFieldHeight);
    const auto codeRowHeight = stackBelow(code.row, password, 0, 0);
    stackBelow(login, code.row, 25, kFormButtonHeight);
    makeConstraints(lostPassword, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(login)).offset(15);
        make.left.equalToSuperview().offset(kFormSideInset);
    });
    makeConstraints(regist, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(login)).offset(15);
        make.right.equalToSuperview().offset(-kFormSideInset);
    });

    if (owner) {
        owner->setView(root);
        owner->userNameTextField = userName;
        owner->passwordTextField = password;
        owner->verCodeTextField = code.field;
        owner->verCodeBackView = code.row;
        owner->verBackConstraint = codeRowHeight;
        owner->verCodeButton = codeButton;
        owner->loginButton = login;
        owner->lossPasswordButton = lostPassword;
        owner->registButton = regist;
        owner->qqButton = partners.qq;
        owner->qqbuttonCenterX = partners.qqCenterX;
        owner->wxButton = partners.wechat;
        owner->wxbuttonWidth = partners.wechatWidth;
    }
    return { root };
}

} // namespace

MMLoginViewController::MMLoginViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(MMLoginViewModel::create())
{
}

std::shared_ptr<MMLoginViewController> MMLoginViewController::create()
{
    return std::make_shared<MMLoginViewController>();
}

void MMLoginViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMLoginViewController>(interfaceName, buildLoginInterface);
}

void MMLoginViewController::setupUI()
{
    rightButton = installRightBarTextButton(*this, "注册");
    rightButton->setTitle("注册", UIControlState::Selected);
    setFieldMargins({ userNameTextField.lock(), passwordTextField.lock(), verCodeTextField.lock() }, 20);
    roundFormButton(loginButton.lock());
}

void MMLoginViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::white());
    setTitle("登录");
    viewModel->vc = std::static_pointer_cast<MMLoginViewController>(sharedController());
    viewModel->bindView();
    viewModel->requestNeedCode();
}

void MMLoginViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
    if (KSMMApp::shared().isShowWechatLogin)
        return;
    if (auto button = wxButton.lock())
        button->setHidden(true);
    if (auto width = wxbuttonWidth.lock())
        width->setConstant(0);
    if (auto center = qqbuttonCenterX.lock())
        center->setConstant(0);
}

void MMLoginViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    if (auto root = viewIfLoaded())
        root->endEditing(true);
    MMBaseViewController::touchesBegan(touches, event);
}

void MMLoginViewController::finishWithLoginState()
{
    // Held across the pop: the navigation controller lets go of the screen there.
    auto keepAlive = sharedController();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (callBack)
        callBack(KSMMApp::shared().isLogin.value());
}

void MMLoginViewController::popBack()
{
    finishWithLoginState();
}
