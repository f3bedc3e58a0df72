// The interface file "KSMMPayResultViewController": the waiting picture, its text and the
// (hidden) back button.
#include "app/Class/Buy/Pay/KSMMPayResultViewController.h"

#include <initializer_list>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildPayResultInterface(const std::shared_ptr<KSMMPayResultViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto picture = UIImageView::create();
    auto message = UILabel::create();
    message->setText("正在确认支付结果,请稍候...");
    message->setFont(UIFont::systemFont(15));
    message->setTextColor(kTextMediumColor());
    message->setTextAlignment(NSTextAlignment::Center);
    auto back = UIButton::create();
    back->setTitle("返回", UIControlState::Normal);
    back->setTitleColor(UIColor::white(), UIControlState::Normal);
    back->setBackgroundColor(kThemeBlueColor());
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>> { picture, message, back })
        root->addSubview(part);
    makeConstraints(picture, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(80);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 120, 120 });
    });
    makeConstraints(message, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(picture)).offset(20);
        make.horizontalEdges.equalToSuperview().inset(15);
    });
    makeConstraints(back, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(message)).offset(30);
        make.horizontalEdges.equalToSuperview().inset(15);
        make.height.equalTo(45);
    });
    if (owner) {
        owner->setView(root);
        owner->imageView = picture;
        owner->showMessageLabel = message;
        owner->backButton = back;
    }
    return { root };
}

} // namespace

void KSMMPayResultViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMPayResultViewController>(interfaceName, buildPayResultInterface);
}
