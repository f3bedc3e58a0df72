/*
 * Lays out the parts shared by both certification pages inside a root view. addCertificationSteps
 * adds a white band, 75 points high, with three numbered step marks and their captions.
 * addIdentityRows adds two white identity rows below a given view. Each function adds and
 * constrains its views, then returns the labels and containers that a page fills, rounds or builds
 * upon.
 */
#include "app/Class/Me/Apply/Security/CertificationLayout.h"

#include <string>

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat inset = 15;
constexpr CGFloat markSide = 30;
constexpr CGFloat identityRowHeight = 45;

// centreShare scales the band's centre X to place the mark. A reached step uses the theme blue for
// the mark's background and for its caption; any other step uses the light text colour.
std::shared_ptr<UILabel> addStep(UIView& band, int number, const std::string& caption, bool reached, CGFloat centreShare)
{
    const UIColor colour = reached ? kThemeBlueColor() : kTextLightColor();
    auto mark = UILabel::create();
    mark->setText(std::to_string(number));
    mark->setFont(UIFont::boldSystemFont(15));
    mark->setTextColor(UIColor::white());
    mark->setTextAlignment(NSTextAlignment::Center);
    mark->setBackgroundColor(colour);
    band.addSubview(mark);
    makeConstraints(mark, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(12);
        make.centerX.equalToSuperview().multipliedBy(centreShare);
        // The mark is a 30-point square, which a page rounds into a circle with radius 15.
        make.size.equalTo(CGSize { markSide, markSide });
    });
    auto title = addLabel(band, 12, colour);
    title->setText(caption);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(mark)).offset(6);
        make.centerX.equalTo(centerXOf(mark));
    });
    return mark;
}

// Returns the value label. The row is that label's superview, which addIdentityRows uses to chain
// the rows and to find the lower one.
std::shared_ptr<UILabel> addIdentityRow(UIView& root, const std::string& title, const std::shared_ptr<UIView>& above,
    CGFloat gap)
{
    auto row = UIView::create();
    row->setBackgroundColor(UIColor::white());
    root.addSubview(row);
    makeConstraints(row, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(above)).offset(gap);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(identityRowHeight);
    });
    auto caption = addLabel(*row, 15, kTextMediumColor());
    caption->setText(title);
    makeConstraints(caption, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.centerY.equalToSuperview();
    });
    auto value = addLabel(*row, 15, kTextDarkColor());
    makeConstraints(value, [](ConstraintMaker& make) {
        // Values start 100 points in, so both rows' values line up whatever the widths of their
        // captions.
        make.left.equalToSuperview().offset(100);
        make.right.equalToSuperview().offset(-inset);
        make.centerY.equalToSuperview();
    });
    return value;
}

} // namespace

CertificationSteps addCertificationSteps(UIView& root, int reached)
{
    CertificationSteps steps;
    steps.view = UIView::create();
    steps.view->setBackgroundColor(UIColor::white());
    root.addSubview(steps.view);
    makeConstraints(steps.view, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(75);
    });
    // The marks sit at a sixth, a half and five sixths of the width.
    steps.label1 = addStep(*steps.view, 1, "身份信息", reached >= 1, 1.0 / 3);
    steps.label2 = addStep(*steps.view, 2, "上传证件", reached >= 2, 1.0);
    steps.label3 = addStep(*steps.view, 3, "信用认证", reached >= 3, 5.0 / 3);
    return steps;
}

IdentityRows addIdentityRows(UIView& root, const std::shared_ptr<UIView>& above)
{
    IdentityRows rows;
    rows.nameLabel = addIdentityRow(root, "姓名", above, 10);
    // The card row follows the name row with a half-point gap, so the root's background shows as a
    // thin line between them.
    rows.cardNoLabel = addIdentityRow(root, "身份证号", rows.nameLabel->superview(), 0.5);
    // view is the lower row, so anything placed under it clears both rows.
    rows.view = rows.cardNoLabel->superview();
    return rows;
}
