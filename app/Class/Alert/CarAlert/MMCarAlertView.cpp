#include "app/Class/Alert/CarAlert/MMCarAlertView.h"

#include <string>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonHeight = 44;

// Sends the action to the first responder up the panel's chain that answers it.
void sendUpChain(const std::weak_ptr<MMCarAlertView>& weakPanel, void (MMCarAlertActions::*action)())
{
    auto panel = weakPanel.lock();
    for (auto responder = panel ? panel->nextResponder() : nullptr; responder; responder = responder->nextResponder()) {
        if (auto* receiver = dynamic_cast<MMCarAlertActions*>(responder.get())) {
            (receiver->*action)();
            return;
        }
    }
}

std::shared_ptr<UIButton> addButton(MMCarAlertView& panel, const std::string& title, const UIColor& colour)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(colour, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    panel.addSubview(button);
    return button;
}

InterfaceRegistry::Objects buildPanel(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMCarAlertView>(CGRect { 0, 0, 335, 160 });
    panel->setBackgroundColor(UIColor::white());

    auto title = UILabel::create();
    title->setText("修改购买数量");
    title->setFont(UIFont::systemFont(16));
    title->setTextColor(kTextDarkColor());
    title->setTextAlignment(NSTextAlignment::Center);
    panel->addSubview(title);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.horizontalEdges.equalToSuperview();
    });

    auto field = UITextField::create();
    field->setKeyboardType(UIKeyboardType::NumberPad);
    field->setTextAlignment(NSTextAlignment::Center);
    field->setFont(UIFont::systemFont(16));
    field->setTextColor(kTextDarkColor());
    panel->addSubview(field);
    makeConstraints(field, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(30);
        make.right.equalToSuperview().offset(-30);
        make.centerY.equalToSuperview().offset(-8);
        make.height.equalTo(36);
    });

    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    panel->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview().offset(-buttonHeight);
        make.height.equalTo(0.5);
    });
    auto cancel = addButton(*panel, "取消", kTextMediumColor());
    auto done = addButton(*panel, "确定", kThemeBlueColor());
    makeConstraints(cancel, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonHeight);
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*cancel)).offset(0.5);
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonHeight);
        make.width.equalTo(widthOf(*cancel));
    });
    auto divider = UIView::create();
    divider->setBackgroundColor(kSeparatorGrayColor());
    panel->addSubview(divider);
    makeConstraints(divider, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*cancel));
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonHeight);
        make.width.equalTo(0.5);
    });

    const std::weak_ptr<MMCarAlertView> weakPanel = panel;
    done->addTarget(UIControlEvents::TouchUpInside, [weakPanel] { sendUpChain(weakPanel, &MMCarAlertActions::doneButtonClick); });
    cancel->addTarget(UIControlEvents::TouchUpInside,
        [weakPanel] { sendUpChain(weakPanel, &MMCarAlertActions::cancelButtonClick); });
    panel->textField = field;
    return { panel };
}

} // namespace

MMCarAlertView::MMCarAlertView(const CGRect& frame)
    : UIView(frame)
{
}

void MMCarAlertView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildPanel);
}
