/*
 * Builds form pieces with constraints. addRow stacks each row under the one passed as `above`.
 * addRowValue and addStepper fill a row's right side, and addSubmitButton closes the form. Rows
 * must be added top to bottom, so each has its predecessor to hang from.
 */
#include "app/Class/Home/ReaCenter/RechargeFormRows.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace RechargeFormRows {

// RGB 253, 111, 34 as fractions of 255, fully opaque.
UIColor amountColor() { return UIColor(253 / 255.0, 111 / 255.0, 34 / 255.0, 1); }

std::shared_ptr<UILabel> makeLabel(const std::string& text, CGFloat size, const UIColor& color)
{
    auto label = UILabel::create();
    label->setText(text);
    label->setFont(UIFont::systemFont(size));
    label->setTextColor(color);
    return label;
}

std::shared_ptr<UIView> addRow(UIView& form, const std::shared_ptr<UIView>& above, CGFloat gap,
    const std::string& caption, CGFloat height, std::shared_ptr<NSLayoutConstraint>* heightConstraint)
{
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    // Clipping keeps the caption and hairline from showing past a row shrunk through its height
    // constraint.
    row->setClipsToBounds(true);
    form.addSubview(row);
    makeConstraints(row, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        // With no row above, the gap is measured from the form's top.
        if (above)
            make.top.equalTo(bottomOf(*above)).offset(gap);
        else
            make.top.equalToSuperview().offset(gap);
        auto& rowHeightConstraint = make.height.equalTo(height);
        if (heightConstraint)
            *heightConstraint = rowHeightConstraint.constraint();
    });
    auto title = makeLabel(caption, 15, kTextDarkColor());
    row->addSubview(title);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalToSuperview();
        // The caption keeps rowHeight (45) even in a taller row, so it stays in the row's first 45
        // points.
        make.height.equalTo(rowHeight);
        // With its 15 inset, the caption spans x 15 to 105.
        make.width.equalTo(captionWidth);
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    row->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        // A half-point line, inset 15 at the left and flush right, along the row's bottom edge.
        make.height.equalTo(0.5);
    });
    return row;
}

std::shared_ptr<UILabel> addRowValue(UIView& row, const std::string& text, CGFloat size, const UIColor& color)
{
    auto value = makeLabel(text, size, color);
    value->setTextAlignment(NSTextAlignment::Right);
    row.addSubview(value);
    makeConstraints(value, [](ConstraintMaker& make) {
        // Starts at 105, where the caption ends, and stops 15 short of the right edge.
        make.left.equalToSuperview().offset(15 + captionWidth);
        make.right.equalToSuperview().offset(-15);
        make.top.equalToSuperview();
        make.height.equalTo(rowHeight);
    });
    return value;
}

namespace {

std::shared_ptr<UIButton> makeStepButton(const std::string& title)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(18));
    return button;
}

} // namespace

Stepper addStepper(UIView& row)
{
    // The count starts at "1"; the initializer follows the struct's field order: box, minus,
    // count, plus.
    Stepper stepper { UIView::create(), makeStepButton("-"), makeLabel("1", 15, kTextDarkColor()), makeStepButton("+") };
    row.addSubview(stepper.box);
    makeConstraints(stepper.box, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        // 110 wide: the two 30-point buttons leave 50 for the count between them.
        make.size.equalTo(CGSize { 110, 30 });
    });
    stepper.count->setTextAlignment(NSTextAlignment::Center);
    stepper.box->addSubview(stepper.minus);
    stepper.box->addSubview(stepper.count);
    stepper.box->addSubview(stepper.plus);
    makeConstraints(stepper.minus, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalTo(30);
    });
    makeConstraints(stepper.plus, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalTo(30);
    });
    makeConstraints(stepper.count, [&](ConstraintMaker& make) {
        // Pinned between the buttons instead of given a width, so the count takes whatever the box
        // leaves.
        make.left.equalTo(rightOf(*stepper.minus));
        make.right.equalTo(leftOf(*stepper.plus));
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    return stepper;
}

std::shared_ptr<UIButton> addSubmitButton(UIView& form, const std::shared_ptr<UIView>& above, const std::string& title)
{
    auto submit = UIButton::create();
    submit->setTitle(title, UIControlState::Normal);
    submit->setTitleColor(UIColor::white(), UIControlState::Normal);
    submit->titleLabel()->setFont(UIFont::systemFont(15));
    submit->setBackgroundColor(kThemeBlueColor());
    form.addSubview(submit);
    makeConstraints(submit, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(20);
        make.right.equalToSuperview().offset(-20);
        // `above` is dereferenced here, so it must not be null.
        make.top.equalTo(bottomOf(*above)).offset(20);
        make.height.equalTo(45);
        // Weak: a form kept at least as high as its screen grows below the button instead.
        make.bottom.equalToSuperview().offset(-20).priorityLow();
    });
    return submit;
}

} // namespace RechargeFormRows
