#include "app/Expand/MMPageControlStackTitleButton.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMPageControlStackTitleButton::MMPageControlStackTitleButton(const CGRect& frame)
    : UIButton(frame)
    , line(UIView::create())
{
}

void MMPageControlStackTitleButton::didCreate()
{
    UIButton::didCreate();
    addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(1);
    });
}

void MMPageControlStackTitleButton::setEnabled(bool enabled)
{
    UIButton::setEnabled(enabled);
    line->setBackgroundColor(enabled ? kSeparatorGrayColor() : titleColorForState(UIControlState::Disabled));
}
