// The interface file "MMUpdateViewController": the new password twice, hidden as typed, and "完成".
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Class/Accound/MMUpdateViewController.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The eye toggle stands at the field's right end: the field sits inside the framed row, this far
// from the row's right edge, so the eye keeps clear of the border.
constexpr CGFloat eyeMargin = 12;

struct PasswordRow {
    std::shared_ptr<UIView> row;
    std::shared_ptr<UITextField> field;
};

PasswordRow makePasswordRow(const std::string& placeholder)
{
    auto row = UIView::create();
    frameLikeFormField(*row);
    auto field = makePlainFormField(placeholder);
    field->setSecureTextEntry(true);
    row->addSubview(field);
    makeConstraints(field, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.right.equalToSuperview().offset(-eyeMargin);
    });
    return { row, field };
}

InterfaceRegistry::Objects buildUpdateInterface(const std::shared_ptr<MMUpdateViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    const auto password = makePasswordRow("请输入新密码(6-20位)");
    const auto repeated = makePasswordRow("请再次输入新密码");
    auto done = makeFormButton("完成");
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { password.row, repeated.row, done })
        root->addSubview(view);
    stackBelow(password.row, nullptr, 20, kFormFieldHeight);
    stackBelow(repeated.row, password.row, 10, kFormFieldHeight);
    stackBelow(done, repeated.row, 25, kFormButtonHeight);

    if (owner) {
        owner->setView(root);
        owner->passwordTextFiield = password.field;
        owner->verpasswordTextField = repeated.field;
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
