// The interface file "MMUpdateViewController": the new password twice, hidden as typed, and "完成".
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Class/Accound/MMUpdateViewController.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

namespace {

InterfaceRegistry::Objects buildUpdateInterface(const std::shared_ptr<MMUpdateViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto password = makeFormField("请输入新密码(6-20位)");
    auto repeated = makeFormField("请再次输入新密码");
    password->setSecureTextEntry(true);
    repeated->setSecureTextEntry(true);
    auto done = makeFormButton("完成");
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { password, repeated, done })
        root->addSubview(view);
    stackBelow(password, nullptr, 20, kFormFieldHeight);
    stackBelow(repeated, password, 10, kFormFieldHeight);
    stackBelow(done, repeated, 25, kFormButtonHeight);

    if (owner) {
        owner->setView(root);
        owner->passwordTextFiield = password;
        owner->verpasswordTextField = repeated;
        owner->doneButton = done;
        connectAction(done, owner, &MMUpdateViewController::doneClick);
    }
    return { root };
}

} // namespace

void MMUpdateViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMUpdateViewController>(interfaceName, buildUpdateInterface);
}
