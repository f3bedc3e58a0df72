/*
 * The phone registration screen. Its view and outlets come from the interface named interfaceName.
 * The behaviour lives in the view model, which the screen hands to RegistScreen through formModel.
 */
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewModel.h"
#include "app/Class/Root/KSMMApp.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMPhoneRegistViewController::MMPhoneRegistViewController()
    : RegistScreen(std::string(interfaceName))
    , viewModel(MMPhoneRegistViewModel::create())
{
}

std::shared_ptr<MMPhoneRegistViewController> MMPhoneRegistViewController::create()
{
    return std::make_shared<MMPhoneRegistViewController>();
}

void MMPhoneRegistViewController::setupTextFields()
{
    setFieldMargins({ phoneTextField.lock(), passwordTextField.lock(), smsVerTextField.lock(), imageVerTextField.lock() }, 8);
    roundFormButton(registButton.lock());
}

void MMPhoneRegistViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("注册");
    view()->setBackgroundColor(UIColor::white());
    // The model needs the screen before bind, because bind reads the fields and buttons through
    // vc. requestNeedCode then asks whether the image-code row is shown.
    viewModel->vc = std::static_pointer_cast<MMPhoneRegistViewController>(sharedController());
    viewModel->bind();
    viewModel->requestNeedCode();
}

void MMPhoneRegistViewController::viewWillAppear(bool animated)
{
    RegistScreen::viewWillAppear(animated);
    // Without WeChat sign-in, the WeChat button is hidden and the QQ button's horizontal centre
    // offset is set to 0.
    if (KSMMApp::shared().isShowWechatLogin)
        return;
    if (auto button = wxbutton.lock())
        button->setHidden(true);
    if (auto center = qqbuttonCenterX.lock())
        center->setConstant(0);
}

RegistFormViewModel& MMPhoneRegistViewController::formModel() const
{
    return *viewModel;
}
