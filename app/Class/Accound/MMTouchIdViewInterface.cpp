// The interface file "MMTouchIdViewController": a white row "指纹支付" with the switch, and a note.
#include "app/Class/Accound/MMTouchIdViewController.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat sideInset = 15;

InterfaceRegistry::Objects buildTouchIdInterface(const std::shared_ptr<MMTouchIdViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    auto title = UILabel::create();
    title->setText("指纹支付");
    title->setFont(UIFont::systemFont(15));
    title->setTextColor(kTextDarkColor());
    auto control = UISwitch::create();
    control->setOnTintColor(kThemeBlueColor());
    auto note = UILabel::create();
    note->setText("开启后，使用余额或K钻支付时可通过指纹验证");
    note->setFont(UIFont::systemFont(12));
    note->setTextColor(kTextLightColor());
    note->setNumberOfLines(0);
    root->addSubview(row);
    root->addSubview(note);
    row->addSubview(title);
    row->addSubview(control);

    makeConstraints(row, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(50);
    });
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(sideInset);
        make.centerY.equalToSuperview();
    });
    makeConstraints(control, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-sideInset);
        make.centerY.equalToSuperview();
    });
    makeConstraints(note, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(row)).offset(10);
        make.horizontalEdges.equalToSuperview().inset(sideInset);
    });

    if (owner) {
        owner->setView(root);
        owner->switchControler = control;
    }
    return { root };
}

} // namespace

void MMTouchIdViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMTouchIdViewController>(interfaceName, buildTouchIdInterface);
}
