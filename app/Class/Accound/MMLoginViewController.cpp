#include "app/Class/Accound/MMLoginViewController.h"

#include "app/Class/Accound/MMLoginViewModel.h"
#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Class/Accound/MMPhoneRegistViewController.h"
#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UINavigationItem.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat sideInset = 15;
constexpr CGFloat fieldHeight = 50;
constexpr CGFloat partnerButtonSize = 60;
constexpr CGFloat partnerButtonOffset = 50;

std::shared_ptr<UITextField> makeField(const std::string& placeholder)
{
    auto field = UITextField::create();
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFont(15));
    field->setTextColor(kTextDarkColor());
    field->setBackgroundColor(UIColor::white());
    field->layer().setBorderWidth(0.5);
    field->layer().setBorderColor(kSeparatorGrayColor());
    field->layer().setCornerRadius(3);
    return field;
}

std::shared_ptr<UIButton> makeTextButton(const std::string& title, const UIColor& color)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(color, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    return button;
}

// The screen's layout: the two fields, the image-code row (collapsed at first), the login button,
// the links to the lost password and the registration, and the two partner sign-in buttons.
InterfaceRegistry::Objects buildLoginInterface(const std::shared_ptr<MMLoginViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto userName = makeField("请输入用户名");
    auto password = makeField("请输入密码");
    password->setSecureTextEntry(true);
    auto codeRow = UIView::create();
    codeRow->setClipsToBounds(true);
    auto code = makeField("请输入图形验证码");
    auto codeButton = UIButton::create();
    codeButton->setBackgroundColor(kBackgroundGrayColor());
    auto login = UIButton::create();
    login->setTitle("登录", UIControlState::Normal);
    login->setTitleColor(UIColor::white(), UIControlState::Normal);
    login->setBackgroundColor(kThemeBlueColor());
    auto lostPassword = makeTextButton("忘记密码?", kTextMediumColor());
    auto regist = makeTextButton("快速注册", kThemeBlueColor());
    auto qq = makeTextButton("QQ登录", kTextMediumColor());
    auto wechat = makeTextButton("微信登录", kTextMediumColor());
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { userName, password, codeRow, login, lostPassword,
             regist, qq, wechat })
        root->addSubview(view);
    codeRow->addSubview(code);
    codeRow->addSubview(codeButton);

    std::shared_ptr<NSLayoutConstraint> codeRowHeight;
    std::shared_ptr<NSLayoutConstraint> qqCenter;
    std::shared_ptr<NSLayoutConstraint> wechatWidth;
    makeConstraints(userName, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(20);
        make.horizontalEdges.equalToSuperview().inset(sideInset);
        make.height.equalTo(fieldHeight);
    });
    makeConstraints(password, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(userName)).offset(10);
        make.horizontalEdges.equalToSuperview().inset(sideInset);
        make.height.equalTo(fieldHeight);
    });
    makeConstraints(codeRow, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(password));
        make.horizontalEdges.equalToSuperview().inset(sideInset);
        codeRowHeight = make.height.equalTo(0).constraint();
    });
    makeConstraints(codeButton, [&](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.size.equalTo(CGSize { 100, 45 });
    });
    makeConstraints(code, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.right.equalTo(leftOf(codeButton)).offset(-10);
        make.height.equalTo(45);
    });
    makeConstraints(login, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(codeRow)).offset(25);
        make.horizontalEdges.equalToSuperview().inset(sideInset);
        make.height.equalTo(45);
    });
    makeConstraints(lostPassword, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(login)).offset(15);
        make.left.equalToSuperview().offset(sideInset);
    });
    makeConstraints(regist, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(login)).offset(15);
        make.right.equalToSuperview().offset(-sideInset);
    });
    makeConstraints(qq, [&](ConstraintMaker& make) {
        make.bottom.equalToSuperview().offset(-40);
        make.size.equalTo(CGSize { partnerButtonSize, partnerButtonSize });
        qqCenter = make.centerX.equalToSuperview().offset(-partnerButtonOffset).constraint();
    });
    makeConstraints(wechat, [&](ConstraintMaker& make) {
        make.centerY.equalTo(centerYOf(qq));
        make.height.equalTo(partnerButtonSize);
        make.left.equalTo(rightOf(qq)).offset(2 * partnerButtonOffset - partnerButtonSize);
        wechatWidth = make.width.equalTo(partnerButtonSize).constraint();
    });

    if (owner) {
        owner->setView(root);
        owner->userNameTextField = userName;
        owner->passwordTextField = password;
        owner->verCodeTextField = code;
        owner->verCodeBackView = codeRow;
        owner->verBackConstraint = codeRowHeight;
        owner->verCodeButton = codeButton;
        owner->loginButton = login;
        owner->lossPasswordButton = lostPassword;
        owner->registButton = regist;
        owner->qqButton = qq;
        owner->qqbuttonCenterX = qqCenter;
        owner->wxButton = wechat;
        owner->wxbuttonWidth = wechatWidth;
    }
    return { root };
}

// A blank margin inside a text field, shown always.
std::shared_ptr<UIView> fieldMargin()
{
    return UIView::create(CGRect { 0, 0, 20, 1 });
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
    MMPhoneRegistViewController::registerInterface();
    MMLossUserNameViewController::registerInterface();
}

void MMLoginViewController::setupUI()
{
    rightButton = UIButton::create(CGRect { 0, 0, 60, 44 });
    rightButton->setTitle("注册", UIControlState::Normal);
    rightButton->setTitle("注册", UIControlState::Selected);
    rightButton->titleLabel()->setFont(UIFont::systemFont(15));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
    for (const auto& weakField : { userNameTextField, passwordTextField, verCodeTextField }) {
        auto field = weakField.lock();
        if (!field)
            continue;
        field->setLeftView(fieldMargin());
        field->setLeftViewMode(UITextFieldViewMode::Always);
        field->setRightView(fieldMargin());
        field->setRightViewMode(UITextFieldViewMode::Always);
    }
    if (auto button = loginButton.lock()) {
        button->layer().setCornerRadius(3);
        button->setClipsToBounds(true);
    }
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
