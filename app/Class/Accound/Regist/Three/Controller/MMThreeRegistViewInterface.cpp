// The interface file "MMThreeRegistViewController": the QQ or WeChat picture and nickname, the
// number, the SMS code, the image-code row (collapsed at first), the register button and the
// agreement line.
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Regist/RegistFormRows.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Builds the screen's view tree for the owner the registry passes in. Without an owner it still
// builds and returns the root, but it fills no outlets and connects nothing.
InterfaceRegistry::Objects buildThreeRegistInterface(const std::shared_ptr<MMThreeRegistViewController>& owner)
{
    // The root starts at the main screen's bounds.
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto picture = UIImageView::create();
    auto nickname = UILabel::create();
    nickname->setTextAlignment(NSTextAlignment::Center);
    nickname->setFont(UIFont::systemFont(15));
    nickname->setTextColor(kTextDarkColor());
    auto hint = UILabel::create();
    hint->setText("绑定手机号，完成注册");
    hint->setTextAlignment(NSTextAlignment::Center);
    hint->setFont(UIFont::systemFont(12));
    hint->setTextColor(kTextLightColor());
    auto phone = makeFormField("请输入手机号");
    phone->setKeyboardType(UIKeyboardType::NumberPad);
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { picture, nickname, hint, phone })
        root->addSubview(view);
    // The picture is a 60 by 60 square, 20 points below the top and centred. setupTextFields later
    // rounds it.
    makeConstraints(picture, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(20);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 60, 60 });
    });
    // Nickname, hint and number field are stacked in that order under the picture, each one under
    // the view before it.
    stackBelow(nickname, picture, 8, 20);
    stackBelow(hint, nickname, 4, 16);
    stackBelow(phone, hint, 16, kFormFieldHeight);
    // Adds the rest of the form to the root, given the number field. The result's handles are the
    // SMS row, the image-code row with its height constraint, the register button and the
    // agreement link.
    const auto rows = addRegistFormRows(*root, phone);

    // The outlets are weak pointers, and setupTextFields and the model reach these parts only
    // through them. If a part is not alive when they lock it, the step that needs it is skipped.
    if (owner) {
        owner->setView(root);
        owner->userImageView = picture;
        owner->userName = nickname;
        owner->phoneTextField = phone;
        owner->smsVerTextField = rows.sms.field;
        owner->sendVerButton = rows.sms.button;
        owner->verCodeBackView = rows.image.row;
        owner->verImageTextField = rows.image.field;
        owner->verImageButton = rows.image.button;
        owner->verBackViewHeight = rows.imageRowHeight;
        owner->registButton = rows.regist;
        owner->protocolButton = rows.agreementLink;
        // The link holds the screen weakly, so a tap after the screen is gone does nothing.
        connectAction(rows.agreementLink, owner, &MMThreeRegistViewController::protocalClick);
    }
    return { root };
}

} // namespace

void MMThreeRegistViewController::registerInterface()
{
    // Registered under interfaceName, the nib name the controller's constructor passes on. Loading
    // the screen by that name therefore runs this builder with the screen as owner.
    InterfaceRegistry::shared().registerOwnedInterface<MMThreeRegistViewController>(interfaceName, buildThreeRegistInterface);
}
