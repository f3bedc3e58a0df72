// The interface file "MMLossPhoneVerViewController": the SMS and WeChat tabs, where the code goes,
// the code with its send button, and "下一步".
#include "app/Class/Accound/AccountFormLayout.h"
#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/MMLossPhoneVerViewController.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMenuButton.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat tabHeight = 44;
constexpr CGFloat iconSize = 20;
constexpr CGFloat iconGap = 8;

std::shared_ptr<MMMenuButton> makeTab(const std::string& title)
{
    auto tab = UIView::make<MMMenuButton>();
    tab->setTitle(title, UIControlState::Normal);
    tab->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    tab->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    tab->titleLabel()->setFont(UIFont::systemFont(15));
    tab->setBackgroundColor(UIColor::white());
    return tab;
}

// An icon at the left of a row, in front of its field.
std::shared_ptr<UIImageView> putIcon(UIView& row)
{
    auto icon = UIImageView::create();
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    row.addSubview(icon);
    makeConstraints(icon, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { iconSize, iconSize });
        make.centerY.equalToSuperview();
        make.left.equalToSuperview();
    });
    return icon;
}

InterfaceRegistry::Objects buildLossPhoneVerInterface(const std::shared_ptr<MMLossPhoneVerViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto phoneTab = makeTab("短信验证");
    auto weChatTab = makeTab("微信验证");
    auto destination = UIView::create();
    auto destinationField = makeFormField("");
    destinationField->setEnabled(false);
    destination->addSubview(destinationField);
    makeConstraints(destinationField, [](ConstraintMaker& make) {
        make.verticalEdges.equalToSuperview();
        make.left.equalToSuperview().offset(iconSize + iconGap);
        make.right.equalToSuperview();
    });
    auto code = makeFieldButtonRow("短信验证码", makeSideButton("获取验证码"), 110, iconSize + iconGap);
    code.field->setKeyboardType(UIKeyboardType::NumberPad);
    auto next = makeFormButton("下一步");
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { phoneTab, weChatTab, destination, code.row, next })
        root->addSubview(view);
    auto destinationIcon = putIcon(*destination);
    auto codeIcon = putIcon(*code.row);

    makeConstraints(phoneTab, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview();
        make.height.equalTo(tabHeight);
    });
    makeConstraints(weChatTab, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.right.equalToSuperview();
        make.left.equalTo(rightOf(phoneTab));
        make.width.equalTo(phoneTab);
        make.height.equalTo(tabHeight);
    });
    // The room the tabs take above the rows; it closes when the tabs are hidden.
    auto tabsRoom = UIView::create();
    tabsRoom->setHidden(true);
    root->addSubview(tabsRoom);
    std::shared_ptr<NSLayoutConstraint> tabsSpacing;
    makeConstraints(tabsRoom, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        tabsSpacing = make.height.equalTo(tabHeight).constraint();
    });
    stackBelow(destination, tabsRoom, 15, kFormFieldHeight);
    stackBelow(code.row, destination, 10, kFormButtonHeight);
    stackBelow(next, code.row, 25, kFormButtonHeight);

    if (owner) {
        owner->setView(root);
        owner->phoneMenuButton = phoneTab;
        owner->wxMenuButton = weChatTab;
        owner->topShowConstraint = tabsSpacing;
        owner->userNameTextField = destinationField;
        owner->userImageView = destinationIcon;
        owner->verCodeTextField = code.field;
        owner->verImageView = codeIcon;
        owner->sendVerButton = code.button;
        owner->nextButton = next;
        connectAction(phoneTab, owner, &MMLossPhoneVerViewController::phoneMenuClick);
        connectAction(weChatTab, owner, &MMLossPhoneVerViewController::wxMenuClick);
        connectAction(code.button, owner, &MMLossPhoneVerViewController::sendVerCodeClick);
        connectAction(next, owner, &MMLossPhoneVerViewController::nextButtonClick);
    }
    return { root };
}

} // namespace

void MMLossPhoneVerViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMLossPhoneVerViewController>(interfaceName, buildLossPhoneVerInterface);
}
