// The interface file "MMPhoneRegistViewController": the registration form.
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Regist/AgreementLine.h"
#include "app/Class/Accound/Regist/Phone/Controller/MMPhoneRegistViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

namespace {

// The fields (number, password, SMS code with its send button, the image-code row collapsed at
// first), the register button, the agreement line and the QQ and WeChat buttons.
InterfaceRegistry::Objects buildPhoneRegistInterface(const std::shared_ptr<MMPhoneRegistViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto phone = makeFormField("请输入手机号");
    phone->setKeyboardType(UIKeyboardType::NumberPad);
    auto password = makeFormField("请设置6-20位登录密码");
    password->setSecureTextEntry(true);
    auto sms = makeFieldButtonRow("请输入短信验证码", makeSideButton("获取验证码"), 110);
    sms.field->setKeyboardType(UIKeyboardType::NumberPad);
    auto imageButton = UIButton::create();
    imageButton->setBackgroundColor(kBackgroundGrayColor());
    auto image = makeFieldButtonRow("请输入图形验证码", imageButton, 100);
    auto regist = makeFormButton("注册");
    auto agreement = makeAgreementLine();
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { phone, password, sms.row, image.row, regist, agreement.line })
        root->addSubview(view);
    const auto partners = addPartnerButtons(*root);

    stackBelow(phone, nullptr, 20, kFormFieldHeight);
    stackBelow(password, phone, 10, kFormFieldHeight);
    stackBelow(sms.row, password, 10, kFormButtonHeight);
    const auto imageRowHeight = stackBelow(image.row, sms.row, 0, 0);
    stackBelow(regist, image.row, 25, kFormButtonHeight);
    stackBelow(agreement.line, regist, 12, 20);

    if (owner) {
        owner->setView(root);
        owner->phoneTextField = phone;
        owner->passwordTextField = password;
        owner->smsVerTextField = sms.field;
        owner->imageVerTextField = image.field;
        owner->sendVerButton = sms.button;
        owner->imageVerButton = imageButton;
        owner->protocolButton = agreement.link;
        owner->verBackHeight = imageRowHeight;
        owner->verBackView = image.row;
        owner->registButton = regist;
        owner->qqbutton = partners.qq;
        owner->wxbutton = partners.wechat;
        owner->qqbuttonCenterX = partners.qqCenterX;
        const std::weak_ptr<MMPhoneRegistViewController> weakOwner = owner;
        agreement.link->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->protocalClick();
        });
    }
    return { root };
}

} // namespace

void MMPhoneRegistViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMPhoneRegistViewController>(interfaceName, buildPhoneRegistInterface);
}
