/*
 * Builds the agreement line: a 12-point label and the agreement link side by side in one
 * container. Both are returned, so the caller can place the line and connect the link's tap.
 */
#include "app/Class/Accound/Regist/AgreementLine.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

AgreementLine makeAgreementLine()
{
    AgreementLine parts { UIView::create(), makeTextButton("《KS630用户服务协议》", kThemeBlueColor(), 12) };
    auto text = UILabel::create();
    text->setText("注册即表示同意");
    text->setFont(UIFont::systemFont(12));
    text->setTextColor(kTextLightColor());
    parts.line->addSubview(text);
    parts.line->addSubview(parts.link);
    makeConstraints(text, [&](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        // The label ends 40 points left of the line's centre and the link starts at the label's
        // right edge, so the pair sits around the middle.
        make.right.equalTo(centerXOf(*parts.line)).offset(-40);
    });
    makeConstraints(parts.link, [&](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalTo(rightOf(text));
    });
    return parts;
}
