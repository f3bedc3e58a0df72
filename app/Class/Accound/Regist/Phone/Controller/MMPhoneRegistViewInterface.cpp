// The interface file "MMPhoneRegistViewController": the registration form.
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Class/Accound/Regist/RegistFormRows.h"
#include "app/Class/Accound/ScreenActions.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

namespace {

// The number and the password above the shared rows (SMS code, image code, register button,
// agreement line), and the QQ and WeChat buttons.
InterfaceRegistry::Objects buildPhoneRegistInterface(const std::shared_ptr<MMPhoneRegistViewController>& owner)
{
    // The root takes the main screen's bounds and becomes the owner's view below.
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto phone = makeFormField("请输入手机号");
    phone->setKeyboardType(UIKeyboardType::NumberPad);
    auto password = makeFormField("请设置6-20位登录密码");
    password->setSecureTextEntry(true);
    root->addSubview(phone);
    root->addSubview(password);
    // The number field sits 20 points from the top (nothing above it) and the password 10 points
    // below it, both at the form field height.
    stackBelow(phone, nullptr, 20, kFormFieldHeight);
    stackBelow(password, phone, 10, kFormFieldHeight);
    // The shared rows stack under the password field. The partner buttons are placed on their own.
    const auto rows = addRegistFormRows(*root, password);
    const auto partners = addPartnerButtons(*root);

    // Without an owner, the interface is still built and returned, but nothing is stored or
    // connected.
    if (owner) {
        owner->setView(root);
        // The outlets are weak pointers, so they stay valid only while something else, such as the
        // view tree under root, holds the views.
        owner->phoneTextField = phone;
        owner->passwordTextField = password;
        owner->smsVerTextField = rows.sms.field;
        owner->sendVerButton = rows.sms.button;
        owner->imageVerTextField = rows.image.field;
        owner->imageVerButton = rows.image.button;
        owner->verBackView = rows.image.row;
        owner->verBackHeight = rows.imageRowHeight;
        owner->registButton = rows.regist;
        owner->protocolButton = rows.agreementLink;
        owner->qqbutton = partners.qq;
        owner->wxbutton = partners.wechat;
        owner->qqbuttonCenterX = partners.qqCenterX;
        // Only the agreement link is connected here; the view model binds the other buttons' taps
        // in bind.
        connectAction(rows.agreementLink, owner, &MMPhoneRegistViewController::protocalClick);
    }
    return { root };
}

} // namespace

void MMPhoneRegistViewController::registerInterface()
{
    // Registers the builder under interfaceName, the same name the screen's constructor passes to
    // RegistScreen.
    InterfaceRegistry::shared().registerOwnedInterface<MMPhoneRegistViewController>(interfaceName, buildPhoneRegistInterface);
}
