#include "app/Class/Accound/AccountFormLayout.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat partnerButtonSize = 60;
constexpr CGFloat partnerButtonOffset = 50;
constexpr CGFloat rowGap = 10;

} // namespace

std::shared_ptr<NSLayoutConstraint> stackBelow(const std::shared_ptr<UIView>& view,
    const std::shared_ptr<UIView>& above, CGFloat spacing, CGFloat height)
{
    std::shared_ptr<NSLayoutConstraint> heightConstraint;
    makeConstraints(view, [&](ConstraintMaker& make) {
        if (above)
            make.top.equalTo(bottomOf(above)).offset(spacing);
        else
            make.top.equalToSuperview().offset(spacing);
        make.horizontalEdges.equalToSuperview().inset(kFormSideInset);
        heightConstraint = make.height.equalTo(height).constraint();
    });
    return heightConstraint;
}

FieldButtonRow makeFieldButtonRow(const std::string& placeholder, std::shared_ptr<UIButton> button, CGFloat buttonWidth,
    CGFloat leading)
{
    FieldButtonRow parts { UIView::create(), makeFormField(placeholder), std::move(button) };
    parts.row->setClipsToBounds(true);
    parts.row->addSubview(parts.field);
    parts.row->addSubview(parts.button);
    makeConstraints(parts.button, [&](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.size.equalTo(CGSize { buttonWidth, kFormButtonHeight });
    });
    makeConstraints(parts.field, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(leading);
        make.bottom.equalToSuperview();
        make.right.equalTo(leftOf(parts.button)).offset(-rowGap);
        make.height.equalTo(kFormButtonHeight);
    });
    return parts;
}

PartnerButtons addPartnerButtons(UIView& root)
{
    PartnerButtons buttons { makeTextButton("QQ登录", kTextMediumColor()), makeTextButton("微信登录", kTextMediumColor()),
        nullptr, nullptr };
    root.addSubview(buttons.qq);
    root.addSubview(buttons.wechat);
    makeConstraints(buttons.qq, [&](ConstraintMaker& make) {
        make.bottom.equalToSuperview().offset(-40);
        make.size.equalTo(CGSize { partnerButtonSize, partnerButtonSize });
        buttons.qqCenterX = make.centerX.equalToSuperview().offset(-partnerButtonOffset).constraint();
    });
    makeConstraints(buttons.wechat, [&](ConstraintMaker& make) {
        make.centerY.equalTo(centerYOf(buttons.qq));
        make.height.equalTo(partnerButtonSize);
        make.left.equalTo(rightOf(buttons.qq)).offset(2 * partnerButtonOffset - partnerButtonSize);
        buttons.wechatWidth = make.width.equalTo(partnerButtonSize).constraint();
    });
    return buttons;
}
