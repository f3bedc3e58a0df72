#include "app/Class/Alert/TouchId/MMTouchIdView.h"

#include <initializer_list>

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonHeight = 44;

std::shared_ptr<UIButton> makeTextButton(const std::string& title, const UIColor& color)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(color, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    return button;
}

// The interface file: a title, the fingerprint button with a hint under it, and a bottom row with
// cancel on the left and the code instead on the right.
InterfaceRegistry::Objects buildTouchIdView(const std::shared_ptr<UIResponder>&)
{
    auto panel = UIView::make<MMTouchIdView>();
    auto title = UILabel::create();
    title->setText("指纹支付");
    title->setFont(UIFont::systemFont(17));
    title->setTextColor(kTextDarkColor());
    auto fingerprint = UIButton::create();
    fingerprint->setImage(UIImage::named("touchid"), UIControlState::Normal);
    auto hint = UILabel::create();
    hint->setText("请验证指纹,点击图标重试");
    hint->setFont(UIFont::systemFont(13));
    hint->setTextColor(kTextLightColor());
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    auto cancel = makeTextButton("取消", kTextMediumColor());
    auto useCode = makeTextButton("使用验证码", kThemeBlueColor());
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>> { title, fingerprint, hint, line, cancel, useCode })
        panel->addSubview(part);

    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.centerX.equalToSuperview();
    });
    makeConstraints(fingerprint, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(15);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 64, 64 });
    });
    makeConstraints(hint, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(fingerprint)).offset(8);
        make.centerX.equalToSuperview();
    });
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview().offset(-buttonHeight);
        make.height.equalTo(0.5);
    });
    makeConstraints(cancel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonHeight);
        make.width.equalTo(widthOf(panel)).multipliedBy(0.5);
    });
    makeConstraints(useCode, [&](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonHeight);
        make.width.equalTo(widthOf(panel)).multipliedBy(0.5);
    });

    panel->cancelButton = cancel;
    panel->statusButton = useCode;
    panel->touchIdButton = fingerprint;
    return { panel };
}

} // namespace

MMTouchIdView::MMTouchIdView(const CGRect& frame)
    : UIView(frame)
{
    setBackgroundColor(UIColor::white());
}

void MMTouchIdView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildTouchIdView);
}
