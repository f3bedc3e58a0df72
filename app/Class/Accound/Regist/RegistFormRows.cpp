/*
 * Creates the rows both registration forms share, adds them to the given root and chains each
 * below the one before, starting under `above`. It returns the rows and the image row's height
 * constraint, so the model can open or collapse that row.
 */
#include "app/Class/Accound/Regist/RegistFormRows.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The line's text and link, centred together.
std::shared_ptr<UIView> makeAgreementLine(const std::shared_ptr<UIButton>& link)
{
    auto line = UIView::create();
    auto text = UILabel::create();
    text->setText("注册即表示同意");
    text->setFont(UIFont::systemFont(12));
    text->setTextColor(kTextLightColor());
    line->addSubview(text);
    line->addSubview(link);
    makeConstraints(text, [&](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.right.equalTo(centerXOf(line)).offset(-40);
    });
    makeConstraints(link, [&](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalTo(rightOf(text));
    });
    return line;
}

} // namespace

RegistFormRows addRegistFormRows(UIView& root, const std::shared_ptr<UIView>& above)
{
    auto imageButton = UIButton::create();
    imageButton->setBackgroundColor(kBackgroundGrayColor());
    // The order follows RegistFormRows: SMS row, image row, the height constraint (filled in
    // below), the register button, the agreement link.
    RegistFormRows rows { makeFieldButtonRow("请输入短信验证码", makeSideButton("获取验证码"), 110),
        makeFieldButtonRow("请输入图形验证码", imageButton, 100), nullptr, makeFormButton("注册"),
        makeTextButton("《KS630用户服务协议》", kThemeBlueColor(), 12) };
    rows.sms.field->setKeyboardType(UIKeyboardType::NumberPad);
    auto agreement = makeAgreementLine(rows.agreementLink);
    for (const auto& view : std::vector<std::shared_ptr<UIView>> { rows.sms.row, rows.image.row, rows.regist, agreement })
        root.addSubview(view);
    stackBelow(rows.sms.row, above, 10, kFormButtonHeight);
    // Zero gap and zero height: the image row starts collapsed, and this constraint is the one
    // setCodeRowVisible later sets to codeRowHeight.
    rows.imageRowHeight = stackBelow(rows.image.row, rows.sms.row, 0, 0);
    // The register button keeps its 25-point gap below the image row, whether that row is open or
    // not.
    stackBelow(rows.regist, rows.image.row, 25, kFormButtonHeight);
    stackBelow(agreement, rows.regist, 12, 20);
    return rows;
}
