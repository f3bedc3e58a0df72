// The interface file "MMLossUserNameViewController": the user name, the image code and "下一步".
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Class/Accound/MMLossUserNameViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"

namespace {

InterfaceRegistry::Objects buildLossUserNameInterface(const std::shared_ptr<MMLossUserNameViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto userName = makeFormField("请输入用户名");
    auto codeButton = UIButton::create();
    codeButton->setBackgroundColor(UIColor::white());
    auto code = makeFieldButtonRow("请输入图形验证码", codeButton, 100);
    auto next = makeFormButton("下一步");
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { userName, code.row, next })
        root->addSubview(view);
    stackBelow(userName, nullptr, 20, kFormFieldHeight);
    stackBelow(code.row, userName, 10, kFormButtonHeight);
    stackBelow(next, code.row, 25, kFormButtonHeight);

    if (owner) {
        owner->setView(root);
        owner->userNameTextField = userName;
        owner->verCodeTextField = code.field;
        owner->verCodeButton = codeButton;
        owner->nextButton = next;
        connectAction(next, owner, &MMLossUserNameViewController::nextButtonClick);
        connectAction(codeButton, owner, &MMLossUserNameViewController::verCodeButtonClick);
    }
    return { root };
}

} // namespace

void MMLossUserNameViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMLossUserNameViewController>(interfaceName, buildLossUserNameInterface);
}
